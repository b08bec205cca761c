#pragma once
// A picture of the game with no display: the headless run drawn offscreen at one moment.
#include "app/AppOptions.h"
#include "app/InputRecording.h"

namespace app {

// Plays at the fixed frame time up to the first frame whose game time reaches options.screenshotAt,
// draws that frame offscreen at options.width × options.height and writes options.screenshot
// as a PNG, feeding the frames `replay`'s input on the way. 0 when written; 1 (with the reason
// printed) when the game, the offscreen GL context or the file fails.
int RunScreenshot(const AppOptions& options, const InputRecording& replay);

}  // namespace app
