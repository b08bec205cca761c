/*
 * Delays a flower's animation by a random time, so that flowers started together fall out of step.
 */
#include "game/presentation/scenery/SunflowerAnimation.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Plenko::Effects {

void SunflowerAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("sunflowerAnimation", sunflowerAnimation);
}

void SunflowerAnimation::Start() {
    if (sunflowerAnimation && sunflowerAnimation->clip) StartRoutine(PlayLater());
}

engine::Routine SunflowerAnimation::PlayLater() {
    // A delay of up to one clip length can put the flower at any phase of its sway.
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, sunflowerAnimation->clip->Length()));
    // Tested again because the animation may have gone during the wait.
    if (sunflowerAnimation) sunflowerAnimation->Play();
}

ENGINE_REGISTER_TYPE(SunflowerAnimation, "SunflowerAnimation")

}  // namespace Plenko::Effects
