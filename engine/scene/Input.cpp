/*
 * Turns queued pointer events into one frame's state, computes the screen areas the UI uses and
 * answers static queries from the current scene. `BeginFrame` has to run before a frame's queries,
 * since `pressed` and `released` stand until its next call.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

void InputState::BeginFrame() {
    pointer_.pressed = false;
    pointer_.released = false;
    for (const auto& e : queued_) {
        pointer_.position = e.position;
        // A Down while already down, or an Up while up, changes only the position. A Down and an
        // Up in one batch set both `pressed` and `released` and leave `held` false.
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

Rect InputState::safeArea() const {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const float bottom = std::clamp(static_cast<float>(safeBottom_), 0.0f, h);
    // Oversized insets give an empty rect: with height 100 and insets of 80, `bottom` is 80 and
    // `top` is raised from 20 to 80.
    const float top = std::clamp(h - static_cast<float>(safeTop_), bottom, h);
    return Rect{{0, bottom}, {w, top}};
}

Rect InputState::column() const {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // A 1920 by 1080 window gives a width of 810, from 555 to 1365.
    const float columnWidth = std::min(w, h * kWidestColumn);
    return Rect{{(w - columnWidth) / 2, 0}, {(w + columnWidth) / 2, h}};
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
float Input::columnWidth() { return Current().column().width(); }

}  // namespace engine
