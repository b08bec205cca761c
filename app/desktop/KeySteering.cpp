/*
 * Turns held keys into one pointer press: the first Press puts the pointer down, Advance drags it
 * frame by frame, and the Release that empties held_ lifts it. PrimaryPointer decides whether a
 * step becomes an event to queue.
 */
#include "app/desktop/KeySteering.h"

#include <algorithm>

#include "app/autoplay/Finger.h"
#include "engine/scene/Input.h"

namespace app {

void KeySteering::Press(int key, int direction, PrimaryPointer& pointer, engine::InputState& input) {
    const bool first = held_.empty();
    held_[key] = direction;
    if (!first) return;
    at_ = {static_cast<float>(input.screenWidth()) / 2, static_cast<float>(input.screenHeight()) / 2};
    if (auto down = pointer.KeysDown(at_)) input.Queue(*down);
}

void KeySteering::Release(int key, PrimaryPointer& pointer, engine::InputState& input) {
    // A key that is not in held_, such as one let go after Forget, changes nothing.
    if (held_.erase(key) == 0 || !held_.empty()) return;
    if (auto up = pointer.KeysUp()) input.Queue(*up);
}

// Opposite keys cancel to 0; two keys for the same side sum to -2 or 2 and are clamped, so
// doubling up drags no faster.
int KeySteering::Direction() const {
    int sum = 0;
    for (const auto& [key, direction] : held_) sum += direction;
    return std::clamp(sum, -1, 1);
}

void KeySteering::Advance(float seconds, PrimaryPointer& pointer, engine::InputState& input) {
    const int direction = Direction();
    if (direction == 0) return;
    const float width = static_cast<float>(input.screenWidth());
    // As fast across the road as a finger: the UI column's width is what a drag is measured against.
    const float x = std::clamp(at_.x + direction * autoplay::kDragSpeed * input.column().width() * seconds, 0.0f, width);
    if (x == at_.x) return;
    at_.x = x;
    if (auto move = pointer.KeysMove(at_)) input.Queue(*move);
}

}  // namespace app
