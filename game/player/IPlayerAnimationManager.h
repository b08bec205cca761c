#pragma once
// The runner's animation driver as the runner sees it: run, stance, punches and a hit reaction,
// on the animator of whichever skin the runner wears.
#include <functional>

#include "engine/scene/Component.h"
#include "game/player/RunEndResult.h"

namespace engine {
class Animator;
}

namespace Duvevidi::Player {

class IPlayerAnimationManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;
    using HitCallback = std::function<void(float forward, float right)>;

    ~IPlayerAnimationManager() override = 0;

    virtual void Init(engine::Animator* animator) = 0;
    virtual void StartRun() = 0;
    virtual void Run(float speed, float turn) = 0;
    virtual void End(RunEndResult result) = 0;
    virtual void Hit(float damage, HitCallback onAnimate, Callback onComplited, Callback onRun) = 0;
    virtual void Attack(bool isLast, ProgressCallback onUpdate, Callback complited) = 0;
    virtual void Prepate() = 0;
};

inline IPlayerAnimationManager::~IPlayerAnimationManager() = default;

}  // namespace Duvevidi::Player
