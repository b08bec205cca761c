#pragma once
// The desktop front end: the game in a portrait SDL2 window drawn with OpenGL.
#include "app/AppOptions.h"

namespace app {

// Opens the window at options.width × options.height (points; high-DPI screens get more
// pixels), plays until the window is closed. 0 on a clean quit, 1 when the window, its GL
// context or the game cannot start.
int RunWindow(const AppOptions& options);
// Whether a window can be opened here (a display is reachable).
bool CanOpenWindow();

}  // namespace app
