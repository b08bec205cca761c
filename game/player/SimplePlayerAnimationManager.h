#pragma once
// Drives the skin's animator by trigger names, and follows the last punch frame by frame through
// the float its clip drives, so the battle can time its camera and slow motion on it.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/player/IPlayerAnimationManager.h"

namespace Duvevidi::Player {

class SimplePlayerAnimationManager : public IPlayerAnimationManager {
public:
    engine::Ref<engine::Animator> animator;
    engine::RoutineHandle onHitProgress;
    engine::RoutineHandle waitToAttack;

    void Init(engine::Animator* animator) override;
    void StartRun() override;
    void Run(float speed, float turn) override;
    void End(RunEndResult result) override;
    void Hit(float damage, HitCallback onAnimate, Callback onComplited, Callback onRun) override;
    void Attack(bool isLast, ProgressCallback onUpdate, Callback complited) override;
    void Prepate() override;

    engine::Routine OnHitProgress(HitCallback onAnimate, Callback onComplited, Callback onRun);
    engine::Routine WaitToAttack(ProgressCallback onUpdate, Callback complited);

private:
    void SetTrigger(const char* name);
};

}  // namespace Duvevidi::Player
