/*
 * Supplies the stomper's position for the phase run by RestingSweep, with 0 at the top and 1 at
 * the bottom.
 */
#include "game/runner/motions/StompAnimation.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void StompAnimation::Reflect(engine::Reflector& r) {
    RestingSweep::Reflect(r);
    r.Field("stomp", stomp);
    r.Field("up", up);
    r.Field("down", down);
    r.Field("stopTime1", stopTime1);
    r.Field("stopTime2", stopTime2);
}

void StompAnimation::Pose(float k) {
    if (!stomp || !up || !down) return;
    // Both ends are read each frame, so the path follows nodes that move.
    stomp->position(engine::math::Lerp(up->position(), down->position(), k));
}

ENGINE_REGISTER_TYPE(StompAnimation, "StompAnimation")

}  // namespace Duvevidi::Runner
