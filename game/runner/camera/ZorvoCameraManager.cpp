/*
 * Resumes a run from a given camera position and, at the finish, animates the camera to the
 * arena's end pivot. Following the runner in between is inherited.
 */
#include "game/runner/camera/ZorvoCameraManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/presentation/AnimationTransform.h"
#include "game/runner/arena/IArenaManager.h"

namespace Duvevidi::Runner {

void ZorvoCameraManager::Reflect(engine::Reflector& r) {
    BaseCameraManager::Reflect(r);
    r.Field("animateTime", animateTime);
}

void ZorvoCameraManager::Continue(IArenaManager* arenaManager, IRunManager*, const engine::Vec3& cameraPosition) {
    // Fetched here as well as in Init, so resuming does not depend on Init having run.
    mainCamera = engine::Camera::main();
    // The place comes from the caller, but the view direction is that of a fresh start.
    if (mainCamera)
        mainCamera->transform()->SetPositionAndRotation(cameraPosition, arenaManager->GetCameraStartPivor()->rotation());
}

void ZorvoCameraManager::OnFinish(IArenaManager* arenaManager, IRunManager*) {
    if (!mainCamera) return;
    engine::Transform* pivot = arenaManager->GetCameraEndPivot();
    // Move and turn share one duration, so they are meant to end together.
    Plenko::AnimationTransform::Move(mainCamera->transform(), pivot->position(), animateTime);
    Plenko::AnimationTransform::Rotate(mainCamera->transform(), pivot->forward(), animateTime);
}

ENGINE_REGISTER_TYPE(ZorvoCameraManager, "ZorvoCameraManager")

}  // namespace Duvevidi::Runner
