#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/runner/camera/ICameraManager.h"

namespace Duvevidi::Runner {

// What both cameras share: start at the arena's camera pivot, then keep the runner's offset.
class BaseCameraManager : public ICameraManager {
public:
    engine::Vec3 deltaPosition{0, 0, 0};  // the runner's offset from the camera
    engine::Ref<engine::Camera> mainCamera;

    void Init(IArenaManager* arenaManager, IRunManager* runManager) override;
    void StartRun(IArenaManager* arenaManager, IRunManager* runManager) override;
    void OnRunning(IArenaManager* arenaManager, IRunManager* runManager) override;
};

}  // namespace Duvevidi::Runner
