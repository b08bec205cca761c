/*
 * Holds the stepping, resting and blending shared by the sweeping obstacles. The functions keep no
 * state: callers own the phase, direction and timer and pass them in each frame.
 */
#include "game/runner/motions/SweepPhase.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Duvevidi::Runner {

void RandomPhaseStart(float& time, float& direction) {
    time = engine::Random::Range(0.0f, 1.0f);
    direction = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

PhaseEnd AdvancePhase(float& time, float& direction, float rate, float dt, float speedFromZero) {
    time += direction * rate * dt;
    // From 0.95 at direction 3, rate 1 and dt 0.02 the phase reaches 1.01, is held at 1 and turns
    // back.
    if (time > 1) {
        time = 1;
        direction = -1;
        return PhaseEnd::AtOne;
    }
    if (time < 0) {
        time = 0;
        direction = speedFromZero;
        return PhaseEnd::AtZero;
    }
    return PhaseEnd::None;
}

bool CountRest(float& timer, float length, float dt) {
    bool over = timer >= length;
    // With length 1 and dt 0.4 the first rest ends on the fourth call, and the timer restarts at
    // 0.4, not 0.
    if (over) timer = 0;
    timer += dt;
    return over;
}

float Blend(const engine::AnimationCurve& curve, float time) { return engine::math::Clamp01(curve.Evaluate(time)); }

void FaceAlong(engine::Transform& part, const engine::Vec3& direction, const engine::Vec3& up) {
    if (engine::math::Normalized(direction) == engine::Vec3(0)) return;
    part.rotation(engine::math::LookRotation(direction, up));
}

}  // namespace Duvevidi::Runner
