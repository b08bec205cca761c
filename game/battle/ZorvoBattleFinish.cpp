// The end of the battle: a loss at once, or the thrown boss's flight over the final road with
// the camera following it through the door.
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/battle/FinalFlight.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/battle/ZorvoBossManager.h"
#include "game/core/config/VibrateConfig.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace Duvevidi::Battle {

namespace {
constexpr float kLandingWait = 3;        // seconds from landing to the won result
constexpr float kStrongClickAt = 0.6f;   // path progress of the flight's strong vibration
constexpr float kCameraCloseIn = 0.85f;  // share of the camera distance kept at the landing
constexpr float kCameraFollow = 5;       // how fast the camera catches up, per second
}  // namespace

void ZorvoBattleManager::Finish(bool isWin, float value) {
    if (!isWin) {
        engine::Physics::autoSimulation(true);
        battleRestult.isLost = true;
        Raise();
        return;
    }
    engine::Physics::autoSimulation(false);  // the flight steps physics itself
    battleRestult.isWin = true;
    ThrowBoss(value);
}

void ZorvoBattleManager::ThrowBoss(float value) {
    const engine::Transform* camera = engine::Camera::main()->transform();
    const engine::Vec3 boss = BossPosition();
    flight_.cameraDistance = glm::distance(camera->position(), boss);
    flight_.doorDistance = doorPivot->position().z - boss.z;
    flight_.startLook = camera->position() + camera->forward();

    const float startDistance = glm::distance(boss, finalPlaceManager->GetStartPosition());
    const FinalFlight flight = FinalFlight::To(value, startDistance, itemLenght);
    engine::Ref<ZorvoBattleManager> self = this;
    zorvoBoss->OnFinalBlow(
        flight.time, flight.height, flight.distance, engine::math::kForward,
        [self] {
            if (self) self->Landed();
        },
        [self] {
            if (self) self->Raise();
        },
        [self](float u) {
            if (self) self->FlightStep(u);
        },
        kLandingWait);
}

// Slow motion and the camera's swing last until the boss is through the door; past it time runs
// normally and the camera follows the boss down the road, lighting up the places it passes.
void ZorvoBattleManager::FlightStep(float progress) {
    engine::Physics::Simulate(engine::Time::deltaTime());
    engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 boss = BossPosition();
    const float doorZ = doorPivot->position().z;
    if (boss.z <= doorZ) {
        const float f = engine::math::Clamp01(1 - (doorZ - boss.z) / flight_.doorDistance);
        camera->transform()->LookAt(flight_.startLook + (boss - flight_.startLook) * f, engine::math::kUp);
        engine::Time::timeScale(slowFinishBlowCurve.Evaluate(0.5f + 0.5f * f));
        flight_.cameraDistance = glm::distance(camera->transform()->position(), boss);
        return;
    }
    engine::Time::timeScale(1);
    const float u = engine::math::Clamp01(progress);
    const float distance = flight_.cameraDistance + (kCameraCloseIn * flight_.cameraDistance - flight_.cameraDistance) * u;
    MoveCamera(camera, distance, zorvoBoss->GetBpdy()->position() + engine::Vec3(0, 4.5f + 3 * u, 0));
    finalPlaceManager->SetPassed(static_cast<int>(boss.z));
    if (progress > kStrongClickAt && !isStrongClicks) {
        isStrongClicks = true;
        Vibrate(vibrateConfig->strongClicks);
    }
}

void ZorvoBattleManager::Landed() {
    zorvoBoss->StopSliding();
    engine::Physics::autoSimulation(true);
    OnBossLanded.Invoke(battleRestult.multiplier, finalPlaceManager->PlaceAt(zorvoBoss->GetBpdy()->position().z));
}

void ZorvoBattleManager::MoveCamera(engine::Camera* mCamera, float distance, engine::Vec3 position) {
    engine::Transform* camera = mCamera->transform();
    const float k = engine::math::Clamp01(engine::Time::deltaTime() * kCameraFollow);
    const engine::Vec3 target = position - engine::math::kForward * distance;
    camera->position(camera->position() + (target - camera->position()) * k);
    const engine::Quat look =
        engine::math::LookRotation(zorvoBoss->GetBpdy()->position() - camera->position(), engine::math::kUp);
    camera->rotation(engine::math::Slerp(camera->rotation(), look, k));
}

engine::Vec3 ZorvoBattleManager::BossPosition() const { return zorvoBoss->transform()->position(); }

}  // namespace Duvevidi::Battle
