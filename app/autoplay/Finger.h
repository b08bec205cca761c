#pragma once
// The bot's one finger on the screen: presses, drags at a speed a hand can manage, lifts and
// taps, as pointer events queued for the next frame. A browser's frames vary in length, so the
// length of the coming frame is given before it.
#include "engine/core/Math.h"

namespace engine {
class InputState;
}

namespace app::autoplay {

// The fastest drag of the bot's finger, in screen widths a second.
inline constexpr float kDragSpeed = 1.0f;

class Finger {
public:
    Finger(engine::InputState& input, float frameTime) : input_(input), frameTime_(frameTime) {}

    // Seconds the coming frame will last: how far one drag may go in it.
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    bool down() const { return down_; }
    engine::Vec2 position() const { return position_; }

    void Press(engine::Vec2 at);
    void Lift();
    // Down and up within one frame.
    void Tap(engine::Vec2 at);
    // Drags across by up to `pixels` (capped at the drag speed); false when the finger would
    // leave the screen, so it is lifted to be put down again.
    bool DragBy(float pixels);

private:
    engine::InputState& input_;
    float frameTime_;
    bool down_ = false;
    engine::Vec2 position_{0, 0};
};

}  // namespace app::autoplay
