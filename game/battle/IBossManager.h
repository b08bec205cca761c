#pragma once
// The boss as the battle sees it: placed, takes its stance, punches, and is thrown along the
// final road when it loses.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace Duvevidi::Battle {

class IBossManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    ~IBossManager() override = 0;

    virtual void StartBoss() = 0;
    virtual void Preparation() = 0;
    // The last punch calls `complited` once it has landed; other punches call neither callback.
    virtual void Attack(bool isLast, ProgressCallback onUpdate, Callback complited) = 0;
    virtual engine::Rigidbody* GetBpdy() const = 0;
    virtual void OnFinalBlow(float time, float height, float distance, engine::Vec3 direction,
                             Callback onComplitedMove, Callback onComplited, ProgressCallback onUpdate,
                             float waitTime) = 0;
    virtual void StopSliding() = 0;
};

inline IBossManager::~IBossManager() = default;

}  // namespace Duvevidi::Battle
