/*
 * Turns its object a little each frame, in proportion to the time passed.
 */
#include "game/presentation/scenery/SimpleRotator.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Plenko::Effects {

void SimpleRotator::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("speed", speed);
}

void SimpleRotator::Update() {
    // At speed 10 a frame of 0.02 s turns 0.2°, so a full turn takes 36 seconds at any frame rate.
    transform()->Rotate(engine::math::kUp, speed * engine::Time::deltaTime(), engine::Space::World);
}

ENGINE_REGISTER_TYPE(SimpleRotator, "SimpleRotator")

}  // namespace Plenko::Effects
