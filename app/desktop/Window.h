#pragma once
// The desktop front end: the game in a portrait SDL2 window drawn with OpenGL, with the system's
// sound, the mouse or a touch screen as the finger, and keys for a desktop player.
#include "app/AppOptions.h"
#include "app/desktop/GameWindow.h"

namespace app {

// Opens the window (at the place kept from the last run, or options.width × options.height
// points centred; high-DPI screens get more pixels), plays until the window is closed. 0 on a
// clean quit, 1 when the window, its GL context or the game cannot start.
int RunWindow(const AppOptions& options);

}  // namespace app
