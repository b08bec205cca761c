#pragma once
// The primary pointer (finger or mouse) as the frame sees it. The platform queues what happened
// between frames; the frame loop turns it into this frame's state at its start.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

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
    // Pixels at the top and bottom of the screen that a notch, a status bar or a home
    // indicator covers; the UI keeps its controls out of them.
    void SetSafeArea(int top, int bottom) { safeTop_ = top; safeBottom_ = bottom; }
    void BeginFrame();

    const PointerState& pointer() const { return pointer_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    int safeTop() const { return safeTop_; }
    int safeBottom() const { return safeBottom_; }
    // The screen without the insets, in pixels (origin bottom-left); never inverted.
    Rect safeArea() const;
    // The portrait column in the middle of the screen that the UI fills: the whole screen up
    // to a 3:4 shape, the middle of anything wider (a landscape window).
    Rect column() const;
    bool down() const { return down_; }

private:
    std::vector<PointerEvent> queued_;
    PointerState pointer_;
    bool down_ = false;
    int width_ = 1080;
    int height_ = 1920;
    int safeTop_ = 0;
    int safeBottom_ = 0;
};

// The widest shape of the UI column, width over height.
inline constexpr float kWidestColumn = 3.0f / 4.0f;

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
    // The width of the UI column in pixels: what a drag across the UI is measured against.
    static float columnWidth();
};

}  // namespace engine
