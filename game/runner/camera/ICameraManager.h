#pragma once
// Keeps the main camera behind the runner during the run and takes it to the end view.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Duvevidi::Runner {

class IArenaManager;
class IRunManager;

class ICameraManager : public engine::Component {
public:
    virtual void Init(IArenaManager* arenaManager, IRunManager* runManager) = 0;
    virtual void Continue(IArenaManager* arenaManager, IRunManager* runManager, const engine::Vec3& cameraPosition) = 0;
    virtual void StartRun(IArenaManager* arenaManager, IRunManager* runManager) = 0;
    virtual void StopRun(IArenaManager* arenaManager, IRunManager* runManager) = 0;
    virtual void OnRunning(IArenaManager* arenaManager, IRunManager* runManager) = 0;
    virtual void OnFinish(IArenaManager* arenaManager, IRunManager* runManager) = 0;
};

}  // namespace Duvevidi::Runner
