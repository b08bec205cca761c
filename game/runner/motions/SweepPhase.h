#pragma once
// The phase that drives the sweeping obstacles: it runs back and forth between 0 and 1, and the
// designer's curve turns it into how far along its way the moving part is.
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace Duvevidi::Runner {

// Which end of its run the phase reached in this frame.
enum class PhaseEnd { None, AtOne, AtZero };

// A start anywhere along the way, heading either way, so neighbouring obstacles move apart.
void RandomPhaseStart(float& time, float& direction);

// Moves the phase by direction × rate × dt. Past 1 it is held at 1 and turns back at −1; below
// 0 it is held at 0 and turns forward at `speedFromZero`.
PhaseEnd AdvancePhase(float& time, float& direction, float rate, float dt, float speedFromZero);

// One frame of a rest at an end: true when the rest is over. The timer counts on after the
// check, as the rest length plus up to one frame.
bool CountRest(float& timer, float length, float dt);

// How far along its way the part is at this phase, limited to [0, 1].
float Blend(const engine::AnimationCurve& curve, float time);

}  // namespace Duvevidi::Runner

namespace engine {
class Transform;
}

namespace Duvevidi::Runner {

// Turns `part` to face along `direction` with `up` as its up; no direction keeps its facing
// (two end points facing opposite ways blend through nothing halfway).
void FaceAlong(engine::Transform& part, const engine::Vec3& direction, const engine::Vec3& up);

}  // namespace Duvevidi::Runner
