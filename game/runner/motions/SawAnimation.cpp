/*
 * Moves a phase between 0 and 1 each frame and places the slider by it on the line between two
 * nodes.
 */
#include "game/runner/motions/SawAnimation.h"

#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "game/runner/motions/SweepPhase.h"

namespace Duvevidi::Runner {

void SawAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("slider", slider);
    r.Field("left", left);
    r.Field("right", right);
    r.Field("moveSpeed", moveSpeed);
    r.Field("moveCurve", moveCurve);
}

void SawAnimation::Start() { RandomPhaseStart(time, direction); }

void SawAnimation::Update() {
    // Leaving 0 at speed 1 matches the −1 on the way back. At the default moveSpeed of 0.5 a
    // crossing takes about 1 / 0.5 = 2 seconds.
    AdvancePhase(time, direction, moveSpeed, engine::Time::deltaTime(), 1);
    if (!slider || !left || !right) return;
    slider->position(engine::math::Lerp(left->position(), right->position(), Blend(moveCurve, time)));
}

ENGINE_REGISTER_TYPE(SawAnimation, "SawAnimation")

}  // namespace Duvevidi::Runner
