#pragma once
// The SDL window with its GL 3.3 core context: its title and icon, the place it was left in
// (see WindowPlace), full screen on the desktop's resolution. Closes both when it goes.
#include <SDL.h>

#include <optional>

#include "app/AppOptions.h"
#include "app/desktop/WindowPlace.h"

namespace app {

class GameWindow {
public:
    GameWindow() = default;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // At `place` when given and on a display now, else options' size centred.
    bool Open(const AppOptions& options, const std::optional<WindowPlace>& place);
    SDL_Window* get() const { return window_; }

    void ToggleFullScreen();
    // Notes the windowed place after a move or resize, to be kept for the next run.
    void Moved();
    WindowPlace place() const { return place_; }
    void SetTitle(const char* title) { SDL_SetWindowTitle(window_, title); }

private:
    bool Fail(const char* what);
    bool FullScreen() const;

    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    WindowPlace place_;
};

// Whether a window can be opened here (a display is reachable).
bool CanOpenWindow();

}  // namespace app
