/*
 * Start launches an endless routine that fires the animator's "hit" trigger at a fixed interval.
 */
#include "game/runner/motions/FlowerAnimation.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void FlowerAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("flowerAnimator", flowerAnimator);
    r.Field("hitFrequency", hitFrequency);
    r.Field("startTime", startTime);
}

void FlowerAnimation::Start() { StartRoutine(Strike()); }

engine::Routine FlowerAnimation::Strike() {
    co_await engine::WaitForSeconds(startTime);
    while (true) {
        // The wait comes before the strike, so the first one falls at startTime + hitFrequency: 0
        // + 3 = 3 seconds by default.
        co_await engine::WaitForSeconds(hitFrequency);
        if (flowerAnimator) flowerAnimator->SetTrigger("hit");
    }
}

ENGINE_REGISTER_TYPE(FlowerAnimation, "FlowerAnimation")

}  // namespace Duvevidi::Runner
