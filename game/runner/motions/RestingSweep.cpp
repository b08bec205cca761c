/*
 * Each frame either counts down a rest or moves the phase and poses the part; derived classes
 * supply the rest lengths, the speed away from 0 and the pose.
 */
#include "game/runner/motions/RestingSweep.h"

#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Time.h"

namespace Duvevidi::Runner {

void RestingSweep::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("moveSpeed", moveSpeed);
    r.Field("moveCurve", moveCurve);
}

void RestingSweep::Start() { RandomPhaseStart(time, speed); }

void RestingSweep::Update() {
    float dt = engine::Time::deltaTime();
    if (isStoped) {
        if (CountRest(timer, RestLength(), dt)) isStoped = false;
        return;
    }
    PhaseEnd end = AdvancePhase(time, speed, moveSpeed, dt, SpeedFromZero());
    if (end != PhaseEnd::None) {
        // The speed has already turned round here, which is what RestLength goes by.
        isStoped = true;
        OnReachedEnd(end);
    }
    Pose(Blend(moveCurve, time));
}

}  // namespace Duvevidi::Runner
