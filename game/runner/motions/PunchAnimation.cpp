/*
 * Turns the phase run by RestingSweep into the spring's stretch and the box's place.
 */
#include "game/runner/motions/PunchAnimation.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void PunchAnimation::Reflect(engine::Reflector& r) {
    RestingSweep::Reflect(r);
    r.Field("spring", spring);
    r.Field("box", box);
    r.Field("pivot", pivot);
    r.Field("scale", scale);
    r.Field("stopTime1", stopTime1);
    r.Field("stopTime2", stopTime2);
}

void PunchAnimation::OnReachedEnd(PhaseEnd end) { cStopTime = end == PhaseEnd::AtZero ? 0.3f * stopTime1 : stopTime2; }

void PunchAnimation::Pose(float k) {
    // Only z stretches, from 1 to scale: with scale 3, k = 0.5 gives 2.
    if (spring) spring->localScale(engine::Vec3(1, 1, 1 + (scale - 1) * k));
    // Read after the stretch, so a pivot that hangs under the spring is already at its new place.
    if (box && pivot) box->position(pivot->position());
}

ENGINE_REGISTER_TYPE(PunchAnimation, "PunchAnimation")

}  // namespace Duvevidi::Runner
