#pragma once
// The time base every tween shares: one step per frame at the end of the frame, on scaled time,
// so the battle's slow motion slows every tween alike.
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"

namespace Plenko {

// Ends a step: adds this frame's scaled time to `elapsed`; await the result to wait for the next step.
inline engine::WaitForEndOfFrame NextTweenStep(float& elapsed) {
    elapsed += engine::Time::deltaTime();
    return {};
}

// Linear progress through a tween; a tween without length is already complete.
inline float TweenProgress(float elapsed, float duration) {
    return duration > 0 ? engine::math::Clamp01(elapsed / duration) : 1.0f;
}

}  // namespace Plenko
