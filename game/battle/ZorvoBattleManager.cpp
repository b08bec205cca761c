/*
 * Runs the fight from the runner's arrival to the last punch. OnPlayerCollectedFriends fills in
 * playerManager, which lets Update take taps, and starts StartBossBattle, which punches for the
 * boss on a timer. Both sides lower a health fraction in battleRestult, raise OnResultChanged and
 * set isFinished when a fraction runs out; that flag stops the taps and the boss's loop alike. A
 * won fight goes through the slowed last punch and LastPunchLanded to Finish, while a lost one
 * reaches Finish straight from BossPunch. Awake must have made the boss before any of this.
 */
#include "game/battle/ZorvoBattleManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleConfig.h"
#include "game/battle/ZorvoBossManager.h"
#include "game/core/config/VibrateConfig.h"
#include "game/core/config/Vibration.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace Duvevidi::Battle {

namespace {
constexpr float kWholeRoad = 100;  // the final road has places up to x 100.0
}  // namespace

void ZorvoBattleManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("bossPosition", bossPosition);
    r.Field("zorvoBossPrefab", zorvoBossPrefab);
    r.Field("battleConfig", battleConfig);
    r.Field("vibrateConfig", vibrateConfig);
    r.Field("startFightTime", startFightTime);
    r.Field("lastEffectBossPivot", lastEffectBossPivot);
    r.Field("lastEffectPlayerPivot", lastEffectPlayerPivot);
    r.Field("lastEffect", lastEffect);
    r.Field("slowFinishBlowCurve", slowFinishBlowCurve);
    r.Field("doorPivot", doorPivot);
    r.Field("lastBlowCameraPivot", lastBlowCameraPivot);
    r.Field("lastBlowCameraLookPivot", lastBlowCameraLookPivot);
}

void ZorvoBattleManager::Awake() {
    zorvoBoss = engine::Instantiate(zorvoBossPrefab, bossPosition->position(), bossPosition->rotation(),
                                    bossPosition.get());
    zorvoBoss->StartBoss();
}

// Only the stance changes here; the fight waits for OnPlayerCollectedFriends.
void ZorvoBattleManager::OnPlayerFinished(IPlayerManager* /*player*/, RunnerRestult /*runnerRestult*/) {
    zorvoBoss->Preparation();
}

void ZorvoBattleManager::OnPlayerCollectedFriends(IPlayerManager* player, RunnerRestult result) {
    playerManager = player;
    battleRestult = {false, false, 1, 1, 0};
    runnerRestult = result;
    playerAttackTime = battleConfig->GetPlayerParams().frequency;  // the first tap punches at once
    player->Prepate();
    // ThrowBoss measures the flight from this object's start position, so it has to be found
    // before a fight can be won.
    finalPlaceManager = scene()->FindObjectOfType<Runner::FinalPlaceManager>();
    finalPlaceManager->CreateRoad(kWholeRoad, itemLenght);
    StartRoutine(StartBossBattle());
    engine::Physics::autoSimulation(true);  // the run had stepped physics itself
}

// ---- the runner's punches -------------------------------------------------------------------

void ZorvoBattleManager::Update() {
    if (!playerManager) return;
    // A tap during the cooldown is lost, not kept for later.
    if (!isFinished && engine::Input::GetPointerDown() &&
        playerAttackTime >= battleConfig->GetPlayerParams().frequency)
        PlayerPunch();
    // Counted after the tap test, so the frame of a punch already adds its time to the new
    // cooldown.
    playerAttackTime += engine::Time::deltaTime();
}

void ZorvoBattleManager::PlayerPunch() {
    // Health falls when the punch is thrown, not when it lands. With a force of 0.25 it goes 1,
    // 0.75, 0.5, 0.25, 0, so the fourth punch is the last.
    battleRestult.enemyHealt01 -= battleConfig->GetPlayerParams().force;
    const bool last = battleRestult.enemyHealt01 <= 0;
    // Set before the punch plays, so neither another tap nor the boss's next turn can change the
    // result while it is under way.
    if (last) isFinished = true;
    else Vibrate(vibrateConfig->lightClicks);
    if (battleRestult.enemyHealt01 < 0) battleRestult.enemyHealt01 = 0;
    Raise();

    const engine::Transform* camera = engine::Camera::main()->transform();
    // Taken once at the throw: LastPunchCamera blends from this fixed pose, and starting from the
    // moving camera would compound the steps.
    const engine::Vec3 startPosition = camera->position();
    const engine::Vec3 startLook = startPosition + camera->forward();
    engine::Ref<ZorvoBattleManager> self = this;
    playerManager->Attack(
        last,
        [self, startPosition, startLook](float v) {
            if (self) self->LastPunchCamera(startPosition, startLook, v);
        },
        [self, last] {
            if (self && last) self->LastPunchLanded();
        });
    playerAttackTime = 0;
}

// The look point arrives at a quarter of the punch, the camera itself at half.
void ZorvoBattleManager::LastPunchCamera(engine::Vec3 startPosition, engine::Vec3 startLook, float progress) {
    engine::Transform* camera = engine::Camera::main()->transform();
    camera->position(startPosition +
                     (lastBlowCameraPivot->position() - startPosition) * engine::math::Clamp01(2 * progress));
    camera->LookAt(startLook + (lastBlowCameraLookPivot->position() - startLook) * engine::math::Clamp01(4 * progress),
                   engine::math::kUp);
    // FlightStep goes on with the same curve from 0.5 to 1 until the boss reaches the door.
    engine::Time::timeScale(slowFinishBlowCurve.Evaluate(progress));
}

void ZorvoBattleManager::LastPunchLanded() {
    // Stored in the record before Finish, since the result raised after the flight carries it.
    // With lastForce 2, half the health left, forceFromFriends 0.5 and 3 friends, the bonus is 2 *
    // 0.5 * 2.5 = 2.5 and the multiplier 3.5.
    const float multiplier = battleConfig->GetMultiplier(battleRestult, runnerRestult);
    battleRestult.multiplier = multiplier;
    engine::Log::Warning("multiplier ", multiplier);
    StartRoutine(OnEffect(lastEffectBossPivot.get()));
    Finish(true, multiplier);
    Vibrate(vibrateConfig->strongClicks);
}

// ---- the boss's rhythm ----------------------------------------------------------------------

engine::Routine ZorvoBattleManager::StartBossBattle() {
    co_await engine::WaitForSeconds(startFightTime);
    // The flag is looked at again after each wait, so a fight ended in the meantime brings no
    // further punch.
    while (!isFinished) {
        BossPunch();
        co_await engine::WaitForSeconds(battleConfig->GetBossParams().frequency);
    }
}

void ZorvoBattleManager::BossPunch() {
    battleRestult.mainHealt01 -= battleConfig->GetBossParams().force;
    const bool last = battleRestult.mainHealt01 <= 0;
    engine::Ref<ZorvoBattleManager> self = this;
    // The runner breaks up when the boss's last punch lands, not when it is thrown.
    zorvoBoss->Attack(last, {}, [self, last] {
        if (last && self && self->playerManager) self->playerManager->DestroyPlayer();
    });
    if (battleRestult.mainHealt01 < 0) battleRestult.mainHealt01 = 0;
    // Listeners hear of the last punch twice: here with the health at 0, then from Finish with
    // isLost set.
    Raise();
    if (!last) {
        Vibrate(vibrateConfig->lightClicks);
        return;
    }
    isFinished = true;
    StartRoutine(OnEffect(lastEffectPlayerPivot.get()));
    Finish(false, 0);
    Vibrate(vibrateConfig->strongClicks);
}

engine::Routine ZorvoBattleManager::OnEffect(engine::Transform* pivot) {
    engine::GameObject* effect = engine::Instantiate(lastEffect.get(), pivot->position(), pivot->rotation(), pivot);
    engine::Ref<engine::GameObject> alive = effect;
    co_await engine::WaitForSeconds(0.25f);
    if (alive) scene()->Destroy(effect);
}

void ZorvoBattleManager::Raise() { OnResultChanged.Invoke(playerManager.get(), battleRestult); }

void ZorvoBattleManager::Vibrate(int milliseconds) const { Vibration::Vibrate(milliseconds); }

}  // namespace Duvevidi::Battle

ENGINE_REGISTER_TYPE(Duvevidi::Battle::ZorvoBattleManager, "ZorvoBattleManager")
