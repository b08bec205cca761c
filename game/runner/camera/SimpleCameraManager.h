#pragma once
#include "game/runner/camera/BaseCameraManager.h"

namespace Duvevidi::Runner {

// Jumps to the end view when the run stops.
class SimpleCameraManager : public BaseCameraManager {
public:
    void Continue(IArenaManager* arenaManager, IRunManager* runManager, const engine::Vec3& cameraPosition) override;
    void StopRun(IArenaManager* arenaManager, IRunManager* runManager) override;
    void OnFinish(IArenaManager*, IRunManager*) override {}
};

}  // namespace Duvevidi::Runner
