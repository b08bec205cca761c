/*
 * Merges mouse, finger and key events into one stream in which a Down is not followed by another
 * Down until an Up has come. Each handler first checks whether its source holds the pointer and
 * returns nothing if not. Accepted events pass through Make, which keeps down_ and last_ current,
 * while finger_ and keys_ tell who the holder is.
 */
#include "app/PrimaryPointer.h"

namespace app {

using engine::PointerEvent;
using engine::Vec2;

PointerEvent PrimaryPointer::Make(PointerEvent::Type type, Vec2 at) {
    // KeysUp and Release have no position of their own and reuse this one.
    last_ = at;
    if (type == PointerEvent::Type::Down) down_ = true;
    if (type == PointerEvent::Type::Up) down_ = false;
    return {type, at};
}

PrimaryPointer::Event PrimaryPointer::MouseDown(Vec2 at) {
    if (down_) return {};
    return Make(PointerEvent::Type::Down, at);
}

PrimaryPointer::Event PrimaryPointer::MouseMove(Vec2 at) {
    if (!MouseOwns() || !down_) return {};
    return Make(PointerEvent::Type::Move, at);
}

PrimaryPointer::Event PrimaryPointer::MouseUp(Vec2 at) {
    // A button pressed while a finger was down was ignored; if it is let go after that finger
    // lifts, down_ is false and no stray Up goes out.
    if (!MouseOwns() || !down_) return {};
    return Make(PointerEvent::Type::Up, at);
}

PrimaryPointer::Event PrimaryPointer::FingerDown(std::int64_t finger, Vec2 at) {
    if (down_) return {};
    finger_ = finger;
    return Make(PointerEvent::Type::Down, at);
}

PrimaryPointer::Event PrimaryPointer::FingerMove(std::int64_t finger, Vec2 at) {
    if (!Tracks(finger)) return {};
    return Make(PointerEvent::Type::Move, at);
}

PrimaryPointer::Event PrimaryPointer::FingerUp(std::int64_t finger, Vec2 at) {
    if (!Tracks(finger)) return {};
    finger_.reset();
    return Make(PointerEvent::Type::Up, at);
}

PrimaryPointer::Event PrimaryPointer::KeysDown(Vec2 at) {
    if (down_) return {};
    keys_ = true;
    return Make(PointerEvent::Type::Down, at);
}

PrimaryPointer::Event PrimaryPointer::KeysMove(Vec2 at) {
    if (!keys_) return {};
    return Make(PointerEvent::Type::Move, at);
}

PrimaryPointer::Event PrimaryPointer::KeysUp() {
    if (!keys_) return {};
    keys_ = false;
    return Make(PointerEvent::Type::Up, last_);
}

PrimaryPointer::Event PrimaryPointer::Release() {
    if (!down_) return {};
    // With the holder forgotten, a later lift of the same finger gives no second Up.
    finger_.reset();
    keys_ = false;
    return Make(PointerEvent::Type::Up, last_);
}

}  // namespace app
