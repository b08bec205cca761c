#pragma once
// --explore and --script: a headless game played by the restless explorer or by a scenario, with
// the invariants checked in every frame. 0 when the run ended with every invariant kept and
// every scenario step done; 1 with a message naming the breach (or the step), its frame and
// screen, and the file holding the run's input for --replay.
#include "app/AppOptions.h"

namespace app {

int RunExplore(const AppOptions& options);
int RunScript(const AppOptions& options);

}  // namespace app
