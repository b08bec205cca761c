/*
 * Moves a phase between 0 and 1 each frame and turns the swing to the matching blend of two
 * facings. The speed is the same both ways.
 */
#include "game/runner/motions/SwingAnimation.h"

#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "game/runner/motions/SweepPhase.h"

namespace Duvevidi::Runner {

void SwingAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("swing", swing);
    r.Field("left", left);
    r.Field("right", right);
    r.Field("plane", plane);
    r.Field("rotateSpeed", rotateSpeed);
    r.Field("moveCurve", moveCurve);
}

void SwingAnimation::Start() { RandomPhaseStart(time, direction); }

void SwingAnimation::Update() {
    AdvancePhase(time, direction, rotateSpeed, engine::Time::deltaTime(), 1);
    // The phase has already moved on, so a missing node stops only the turning.
    if (!swing || !left || !right || !plane) return;
    // The curve shapes the swing: the default ease slows it near both ends, though the phase
    // itself runs evenly.
    engine::Vec3 along = engine::math::Lerp(left->forward(), right->forward(), Blend(moveCurve, time));
    FaceAlong(*swing, along, plane->forward());
}

ENGINE_REGISTER_TYPE(SwingAnimation, "SwingAnimation")

}  // namespace Duvevidi::Runner
