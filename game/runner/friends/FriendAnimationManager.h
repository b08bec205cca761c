#pragma once
// Turns a friend around when it joins, plays its run, its stop and its knock-out, and tells when
// the knock-out has played to its end.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/runner/friends/IFriendAnimationManager.h"

namespace engine {
class Animator;
}

namespace Duvevidi::Runner::Friends {

class FriendSkinManager;

class FriendAnimationManager : public IFriendAnimationManager {
public:
    engine::Ref<engine::Animator> animator;
    bool calledDie = false;
    engine::Ref<FriendSkinManager> friendSkinManager;

    void Init() override;
    void StartRun() override;
    void StopRun() override;
    void Die(Callback onDied) override;

    engine::Routine WaitDie(Callback onDied);

private:
    void SetTrigger(const char* name);
    bool InDieState();
};

}  // namespace Duvevidi::Runner::Friends
