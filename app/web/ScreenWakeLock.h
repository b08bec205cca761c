#pragma once
// Keeps the phone's screen on while a level runs, from the run's first tap to its end screen,
// through the page's screen wake lock (the browser lets go of it on a hidden tab; the page asks
// again when the tab shows while the level still runs).
namespace engine {
class Scene;
}

namespace app {

// Follows the runner of the scene's game; false when the scene has none.
bool KeepScreenOnWhileLevelsRun(engine::Scene& scene);

}  // namespace app
