/*
 * Folds the pointer events queued since the last frame into one state, which the static queries
 * read from the current scene.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Scene.h"

namespace engine {

void InputState::BeginFrame() {
    pointer_.pressed = false;
    pointer_.released = false;
    for (const auto& e : queued_) {
        pointer_.position = e.position;
        // A Down while already down, or an Up while up, only moves the position. Down and Up in
        // one batch set both pressed and released and leave held false, so a quick tap is not
        // lost.
        if (e.type == PointerEvent::Type::Down && !down_) {
            down_ = true;
            pointer_.pressed = true;
        } else if (e.type == PointerEvent::Type::Up && down_) {
            down_ = false;
            pointer_.released = true;
        }
    }
    queued_.clear();
    pointer_.held = down_;
}

namespace {
// Without a live scene nothing is pressed.
const InputState& Current() {
    static const InputState none;
    Scene* scene = Scene::Current();
    return scene ? scene->input() : none;
}
}  // namespace

bool Input::GetPointerDown() { return Current().pointer().pressed; }
bool Input::GetPointer() { return Current().pointer().held; }
bool Input::GetPointerUp() { return Current().pointer().released; }
Vec2 Input::pointerPosition() { return Current().pointer().position; }
int Input::screenWidth() { return Current().screenWidth(); }
int Input::screenHeight() { return Current().screenHeight(); }

}  // namespace engine
