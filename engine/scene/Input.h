#pragma once
// The primary pointer (finger or mouse) as the frame sees it. The platform queues what happened
// between frames; the frame loop turns it into this frame's state at its start.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up } type = Type::Move;
    Vec2 position{0, 0};  // pixels, origin bottom-left
};

struct PointerState {
    bool pressed = false;   // went down during this frame
    bool held = false;      // down from the press frame to the frame before the release
    bool released = false;  // went up during this frame
    Vec2 position{0, 0};
};

class InputState {
public:
    void Queue(const PointerEvent& e) { queued_.push_back(e); }
    void SetScreenSize(int width, int height) { width_ = width; height_ = height; }
    void BeginFrame();

    const PointerState& pointer() const { return pointer_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    bool down() const { return down_; }

private:
    std::vector<PointerEvent> queued_;
    PointerState pointer_;
    bool down_ = false;
    int width_ = 1080;
    int height_ = 1920;
};

// Static view of the current scene's input, for game code. The UI reads the same pointer and
// never hides it from these queries: a tap on a button is also a tap here.
class Input {
public:
    static bool GetPointerDown();   // pressed this frame
    static bool GetPointer();       // held
    static bool GetPointerUp();     // released this frame
    static Vec2 pointerPosition();
    static int screenWidth();
    static int screenHeight();
};

}  // namespace engine
