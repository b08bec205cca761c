/*
 * Turns the runner's states into animator triggers and playback speed. Init must supply the
 * animator before any other call, as none of them checks for it. Running only changes the speed,
 * while the start, the idle pose and the punches go through SetTrigger. Two routine handles keep
 * at most one hit wait and one last-punch wait going.
 */
#include "game/player/SimplePlayerAnimationManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Player {

namespace {
constexpr const char* kLastAttackValue = "last_attack_value";
// The last punch has landed once its clip drives the value this far.
constexpr float kLastAttackLanded = 0.5f;
}  // namespace

void SimplePlayerAnimationManager::Init(engine::Animator* newAnimator) {
    animator = newAnimator;
    animator->speed = 1;
}

void SimplePlayerAnimationManager::SetTrigger(const char* name) {
    // Run leaves the speed scaled, so it is put back to 1 here; otherwise a punch after Run(2, 0)
    // would play at double speed.
    animator->speed = 1;
    animator->SetTrigger(name);
}

void SimplePlayerAnimationManager::StartRun() { SetTrigger("start"); }

void SimplePlayerAnimationManager::Run(float speed, float /*turn*/) { animator->speed = speed; }

void SimplePlayerAnimationManager::End(RunEndResult /*result*/) {}

void SimplePlayerAnimationManager::Prepate() { SetTrigger("idle"); }

void SimplePlayerAnimationManager::Attack(bool isLast, ProgressCallback onUpdate, Callback complited) {
    if (isLast) {
        SetTrigger("last_attack");
    } else {
        const std::string punch = "attack" + std::to_string(engine::Random::Range(1, 3));
        SetTrigger(punch.c_str());
    }
    // An earlier last punch must not go on reporting its progress into a new attack.
    StopRoutine(waitToAttack);
    if (isLast) {
        waitToAttack = StartRoutine(WaitToAttack(std::move(onUpdate), std::move(complited)));
    } else if (complited) {
        // An ordinary punch is not followed: complited is called at once and onUpdate is not used.
        complited();
    }
}

engine::Routine SimplePlayerAnimationManager::WaitToAttack(ProgressCallback onUpdate, Callback complited) {
    float value = animator->GetFloat(kLastAttackValue);
    // Values below 0.5 are reported one per frame. The closing report is exactly 0.5, even if the
    // clip has already reached 0.6, so listeners see a fixed end value before complited.
    while (value < kLastAttackLanded) {
        if (onUpdate) onUpdate(value);
        value = animator->GetFloat(kLastAttackValue);
        co_await engine::WaitForEndOfFrame();
    }
    if (onUpdate) onUpdate(kLastAttackLanded);
    if (complited) complited();
}

void SimplePlayerAnimationManager::Hit(float /*damage*/, HitCallback onAnimate, Callback onComplited, Callback onRun) {
    // A new hit restarts the one-second wait, so onRun comes one second after the latest hit.
    StopRoutine(onHitProgress);
    onHitProgress = StartRoutine(OnHitProgress(std::move(onAnimate), std::move(onComplited), std::move(onRun)));
}

engine::Routine SimplePlayerAnimationManager::OnHitProgress(HitCallback /*onAnimate*/, Callback /*onComplited*/,
                                                            Callback onRun) {
    co_await engine::WaitForSeconds(1);
    if (onRun) onRun();
}

ENGINE_REGISTER_TYPE(SimplePlayerAnimationManager, "SimplePlayerAnimationManager")

}  // namespace Duvevidi::Player
