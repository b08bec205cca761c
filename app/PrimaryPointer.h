#pragma once
// The game's one pointer made from a platform's mouse and fingers: the left mouse button, or
// the first finger down until it lifts; other fingers, and the mouse while a finger is down, are
// ignored. Held keys are one more source, like a finger: they take the pointer when it is up and
// keep it until the last of them is let go. A finger has no hover, so the mouse moves only count
// while pressed. Positions are already in drawable pixels, origin bottom-left.
#include <cstdint>
#include <optional>

#include "engine/scene/Input.h"

namespace app {

class PrimaryPointer {
public:
    using Event = std::optional<engine::PointerEvent>;

    Event MouseDown(engine::Vec2 at);
    Event MouseMove(engine::Vec2 at);
    Event MouseUp(engine::Vec2 at);
    Event FingerDown(std::int64_t finger, engine::Vec2 at);
    Event FingerMove(std::int64_t finger, engine::Vec2 at);
    // A finger lifted, or its touch was cancelled.
    Event FingerUp(std::int64_t finger, engine::Vec2 at);
    Event KeysDown(engine::Vec2 at);
    Event KeysMove(engine::Vec2 at);
    Event KeysUp();
    // An up event when the pointer is down (focus lost or page hidden mid-press), so it is not
    // left held.
    Event Release();

private:
    engine::PointerEvent Make(engine::PointerEvent::Type type, engine::Vec2 at);
    bool Tracks(std::int64_t finger) const { return finger_ && *finger_ == finger; }

    // Whether the mouse owns the pointer (neither a finger nor the keys do).
    bool MouseOwns() const { return !finger_ && !keys_; }

    bool down_ = false;
    bool keys_ = false;
    std::optional<std::int64_t> finger_;
    engine::Vec2 last_{0, 0};
};

}  // namespace app
