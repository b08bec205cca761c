#pragma once
// A snapping flower: after its start delay it strikes every few seconds.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace Duvevidi::Runner {

class FlowerAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> flowerAnimator;
    float hitFrequency = 3;  // seconds between strikes
    float startTime = 0;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

private:
    engine::Routine Strike();
};

}  // namespace Duvevidi::Runner
