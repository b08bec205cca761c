/*
 * Sorts keyboard events by precedence: releases go to the steering, full screen and pause go back
 * to the caller as commands, and the remaining presses move the focus, tap a button or steer.
 * Frame then carries the held keys and the focus forward. Taps and steering share one
 * PrimaryPointer, so a tap gives way while the pointer is already held.
 */
#include "app/desktop/KeyboardControls.h"

#include "app/desktop/EscapeButton.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// How a key steers: nothing when it is not a steering key.
std::optional<int> SteeringDirection(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a: return -1;
        case SDLK_RIGHT:
        case SDLK_d: return 1;
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_SPACE: return 0;
        default: return std::nullopt;
    }
}

}  // namespace

WindowCommand KeyboardControls::Handle(const SDL_KeyboardEvent& key, bool paused, engine::Scene& scene, PrimaryPointer& pointer) {
    const SDL_Keycode code = key.keysym.sym;
    engine::InputState& input = scene.input();
    if (key.type == SDL_KEYUP) {
        steering_.Release(code, pointer, input);
        return WindowCommand::None;
    }
    // Auto-repeat would flip full screen or pause again and again while the key stays down.
    // Dropping it also means that a key held across a pause must be pressed anew to steer.
    if (key.repeat) return WindowCommand::None;
    if (code == SDLK_F11) return WindowCommand::ToggleFullScreen;
    if (code == SDLK_p) return WindowCommand::TogglePause;
    if (!paused) KeyDown(code, static_cast<SDL_Keymod>(key.keysym.mod), scene, pointer);
    return WindowCommand::None;
}

void KeyboardControls::KeyDown(SDL_Keycode key, SDL_Keymod mods, engine::Scene& scene, PrimaryPointer& pointer) {
    const engine::Button* focused = focus_.focused();
    if (key == SDLK_TAB) return focus_.Move(scene, (mods & KMOD_SHIFT) != 0);
    // Comes before steering because space does both: with a focused button it taps, without one it
    // falls through and holds the pointer.
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) && focused) return Tap(*focused, scene, pointer);
    if (key == SDLK_ESCAPE) {
        if (const engine::Button* back = EscapeButton(scene)) Tap(*back, scene, pointer);
        return;
    }
    if (auto direction = SteeringDirection(key)) steering_.Press(key, *direction, pointer, scene.input());
}

void KeyboardControls::Tap(const engine::Button& button, engine::Scene& scene, PrimaryPointer& pointer) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button.transform());
    if (!rect) return;
    auto down = pointer.KeysDown(rect->ScreenRect().center());
    if (!down) return;  // the pointer is held already: a tap now would be a drag
    scene.input().Queue(*down);
    // Dereferenced without a check: this relies on the KeysDown above having just put the pointer
    // down.
    scene.input().Queue(*pointer.KeysUp());
}

void KeyboardControls::Frame(float seconds, engine::Scene& scene, PrimaryPointer& pointer) {
    steering_.Advance(seconds, pointer, scene.input());
    focus_.Update(scene);
}

}  // namespace app
