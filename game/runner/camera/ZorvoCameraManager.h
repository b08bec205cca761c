#pragma once
// The game's camera: stays with the runner when the run stops, and glides to the end view once
// the crowd has gathered.
#include "game/runner/camera/BaseCameraManager.h"

namespace Duvevidi::Runner {

class ZorvoCameraManager : public BaseCameraManager {
public:
    float animateTime = 2;  // seconds of the glide to the end view

    void Reflect(engine::Reflector& r) override;

    void Continue(IArenaManager* arenaManager, IRunManager* runManager, const engine::Vec3& cameraPosition) override;
    void StopRun(IArenaManager*, IRunManager*) override {}
    void OnFinish(IArenaManager* arenaManager, IRunManager* runManager) override;
};

}  // namespace Duvevidi::Runner
