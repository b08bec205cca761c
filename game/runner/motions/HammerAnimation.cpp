/*
 * Supplies the pose for the phase that RestingSweep drives, turning the hammer between two
 * facings.
 */
#include "game/runner/motions/HammerAnimation.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void HammerAnimation::Reflect(engine::Reflector& r) {
    RestingSweep::Reflect(r);
    r.Field("stomp", stomp);
    r.Field("rotate1", rotate1);
    r.Field("rotate2", rotate2);
    r.Field("stopTime", stopTime);
}

void HammerAnimation::Pose(float k) {
    if (!stomp || !rotate1 || !rotate2) return;
    // Directions are blended, not angles: with facings 90 degrees apart, k = 0.25 turns the hammer
    // about 18 degrees.
    FaceAlong(*stomp, engine::math::Lerp(rotate1->forward(), rotate2->forward(), k), engine::math::kUp);
}

ENGINE_REGISTER_TYPE(HammerAnimation, "HammerAnimation")

}  // namespace Duvevidi::Runner
