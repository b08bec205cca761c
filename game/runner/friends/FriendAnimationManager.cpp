/*
 * Drives the animator found on the friend's skin through named triggers, and reports the end of
 * the knock-out by watching the animator's state. Init has to run first, because the other methods
 * use the animator it looks up.
 */
#include "game/runner/friends/FriendAnimationManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/presentation/AnimationTransform.h"
#include "game/runner/friends/FriendSkinManager.h"

namespace Duvevidi::Runner::Friends {

namespace {
constexpr float kTurnTime = 0.5f;
}  // namespace

void FriendAnimationManager::Init() {
    calledDie = false;
    friendSkinManager = GetComponentInChildren<FriendSkinManager>();
    animator = friendSkinManager->GetAnimator();
    animator->speed = 1;
}

void FriendAnimationManager::SetTrigger(const char* name) {
    animator->speed = 1;
    animator->SetTrigger(name);
}

void FriendAnimationManager::StartRun() {
    engine::Transform* self = transform();
    // The tween remembers the facing before the instant turn below and eases from it, so the
    // friend is seen turning round instead of snapping.
    Plenko::AnimationTransform::Rotate(self, -self->forward(), kTurnTime);
    self->Rotate(engine::math::kUp, 180, engine::Space::World);
    SetTrigger("start");
}

void FriendAnimationManager::StopRun() { SetTrigger("end"); }

void FriendAnimationManager::Die(Callback onDied) {
    SetTrigger("die");
    // The trigger is set on each call, but one waiting routine is enough: a second call's callback
    // is dropped.
    if (calledDie) return;
    calledDie = true;
    StartRoutine(WaitDie(std::move(onDied)));
}

bool FriendAnimationManager::InDieState() { return animator->GetCurrentStateName(0) == "Die"; }

engine::Routine FriendAnimationManager::WaitDie(Callback onDied) {
    // The state is entered some time after the trigger, so the routine first waits for it to
    // begin. Waiting only for its end would succeed at once, before the animation had started.
    co_await engine::WaitUntil([this] { return InDieState(); });
    co_await engine::WaitWhile([this] { return InDieState(); });
    co_await engine::WaitForEndOfFrame();
    if (onDied) onDied();
}

ENGINE_REGISTER_TYPE(FriendAnimationManager, "FriendAnimationManager")

}  // namespace Duvevidi::Runner::Friends
