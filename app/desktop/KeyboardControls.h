#pragma once
// A desktop player's keys, turned into the primary pointer so the game sees the same input as
// from a finger: arrows, A/D and space steer (see KeySteering), Tab moves the button focus,
// space or enter press the focused button (a tap on its centre), Escape presses the button that
// goes back (see EscapeButton). Full screen and pause belong to the window and come back to it.
#include <SDL.h>

#include "app/PrimaryPointer.h"
#include "app/desktop/ButtonFocus.h"
#include "app/desktop/KeySteering.h"

namespace engine {
class Scene;
}

namespace app {

enum class WindowCommand { None, ToggleFullScreen, TogglePause };

class KeyboardControls {
public:
    // A key went down or up. While paused only the window's own keys count.
    WindowCommand Handle(const SDL_KeyboardEvent& key, bool paused, engine::Scene& scene, PrimaryPointer& pointer);
    // Before each frame of `seconds`: the held keys drag and the focus follows the screen.
    void Frame(float seconds, engine::Scene& scene, PrimaryPointer& pointer);
    // The window lost focus: held keys will not report their release.
    void Forget() { steering_.Forget(); }

private:
    void KeyDown(SDL_Keycode key, SDL_Keymod mods, engine::Scene& scene, PrimaryPointer& pointer);
    void Tap(const engine::Button& button, engine::Scene& scene, PrimaryPointer& pointer);

    KeySteering steering_;
    ButtonFocus focus_;
};

}  // namespace app
