/*
 * Start launches one endless routine that switches the collider and the flames by timed waits.
 * With four flames and the default times the collider is off for 4 × 0.75 + 2.5 = 5.5 seconds,
 * then on for 4 × 0.75 + 1 = 4.
 */
#include "game/runner/motions/FireCycleAnimation.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void FireCycleAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("hitCollider", hitCollider);
    r.Field("flames", flames);
    r.Field("startTime", startTime);
    r.Field("fireTime", fireTime);
    r.Field("idleTime", idleTime);
    r.Field("deltaTime", deltaTime);
}

void FireCycleAnimation::Start() { StartRoutine(Cycle()); }

void FireCycleAnimation::SwitchCollider(bool on) {
    if (hitCollider) hitCollider->enabled(on);
}

engine::Routine FireCycleAnimation::Cycle() {
    co_await engine::WaitForSeconds(startTime);
    while (true) {
        SwitchCollider(false);
        for (std::size_t i = 0; i < flames.size(); ++i) {
            if (flames[i]) flames[i]->gameObject()->SetActive(false);
            // An empty slot still takes its wait, so the rhythm depends on the list's length
            // alone.
            co_await engine::WaitForSeconds(deltaTime);
        }
        co_await engine::WaitForSeconds(idleTime);
        SwitchCollider(true);
        // The index is unsigned, so it is tested before it is lowered: three flames give 2, 1, 0,
        // and an empty list gives no pass.
        for (std::size_t i = flames.size(); i-- > 0;) {
            if (flames[i]) flames[i]->gameObject()->SetActive(true);
            co_await engine::WaitForSeconds(deltaTime);
        }
        co_await engine::WaitForSeconds(fireTime);
    }
}

// The three types add nothing to the shared cycle; each is registered under its own name.
ENGINE_REGISTER_TYPE(FlameThrowerAnimation, "FlameThrowerAnimation")
ENGINE_REGISTER_TYPE(FloorScrotcherAnimation, "FloorScrotcherAnimation")
ENGINE_REGISTER_TYPE(MinAnimation, "MinAnimation")

}  // namespace Duvevidi::Runner
