/*
 * Cuts the main camera to the arena's end pivot in a single step when the run stops; following the
 * runner during the run is inherited.
 */
#include "game/runner/camera/SimpleCameraManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/runner/arena/IArenaManager.h"

namespace Duvevidi::Runner {

void SimpleCameraManager::Continue(IArenaManager*, IRunManager*, const engine::Vec3&) {
    engine::Log::Error("SimpleCameraManager: Continue is not implemented; the camera stays where it is");
}

void SimpleCameraManager::StopRun(IArenaManager* arenaManager, IRunManager*) {
    engine::Transform* pivot = arenaManager->GetCameraEndPivot();
    // The camera is the one Init stored; without one the cut is skipped.
    if (mainCamera) mainCamera->transform()->SetPositionAndRotation(pivot->position(), pivot->rotation());
}

ENGINE_REGISTER_TYPE(SimpleCameraManager, "SimpleCameraManager")

}  // namespace Duvevidi::Runner
