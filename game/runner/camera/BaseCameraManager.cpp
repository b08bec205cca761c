/*
 * Puts the main camera at the arena's start pivot and moves it with the runner. Init finds the
 * camera, StartRun fixes the offset, and OnRunning applies it, so they must come in that order.
 */
#include "game/runner/camera/BaseCameraManager.h"

#include "game/runner/arena/IArenaManager.h"
#include "game/runner/movement/IRunManager.h"

namespace Duvevidi::Runner {

void BaseCameraManager::Init(IArenaManager* arenaManager, IRunManager*) {
    mainCamera = engine::Camera::main();
    engine::Transform* pivot = arenaManager->GetCameraStartPivor();
    if (mainCamera) mainCamera->transform()->SetPositionAndRotation(pivot->position(), pivot->rotation());
}

void BaseCameraManager::StartRun(IArenaManager* arenaManager, IRunManager* runManager) {
    deltaPosition = runManager->transform()->position() - arenaManager->GetCameraStartPivor()->position();
}

void BaseCameraManager::OnRunning(IArenaManager*, IRunManager* runManager) {
    // Only the position follows. With the runner at z = 0 and the pivot at z = -8, the offset is
    // 8; at z = 10 the camera stands at 2.
    if (mainCamera) mainCamera->transform()->position(runManager->transform()->position() - deltaPosition);
}

}  // namespace Duvevidi::Runner
