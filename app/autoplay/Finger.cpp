/*
 * Tracks whether the one finger is down and where, and queues pointer events to match. Press lifts
 * a finger that is already down and Lift ignores one that is up, so Down and Up alternate.
 */
#include "app/autoplay/Finger.h"

#include <algorithm>

#include "engine/scene/Input.h"

namespace app::autoplay {

namespace {
constexpr float kEdge = 0.04f;  // share of the screen width a finger keeps from each side
}

void Finger::Press(engine::Vec2 at) {
    if (down_) Lift();
    position_ = at;
    down_ = true;
    input_.Queue({engine::PointerEvent::Type::Down, at});
}

void Finger::Lift() {
    if (!down_) return;
    down_ = false;
    input_.Queue({engine::PointerEvent::Type::Up, position_});
}

void Finger::Tap(engine::Vec2 at) {
    Press(at);
    Lift();
}

bool Finger::DragBy(float pixels) {
    if (!down_) return false;
    const float width = static_cast<float>(input_.screenWidth());
    // 20 pixels for a 1000 pixel screen and a 0.02 s frame.
    const float maxStep = kDragSpeed * width * frameTime_;
    const float x = position_.x + std::clamp(pixels, -maxStep, maxStep);
    // At that width the finger lifts below 40 or above 960.
    if (x < kEdge * width || x > (1 - kEdge) * width) {
        Lift();
        return false;
    }
    if (x == position_.x) return true;
    position_.x = x;
    input_.Queue({engine::PointerEvent::Type::Move, position_});
    return true;
}

}  // namespace app::autoplay
