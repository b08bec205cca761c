#pragma once
// Runs the game without a window or sound device, at a fixed frame time.
#include "app/AppOptions.h"

namespace app {

int RunHeadless(const AppOptions& options);

}  // namespace app
