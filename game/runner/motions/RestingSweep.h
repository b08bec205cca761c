#pragma once
// The sweeping motions that rest at both ends of their way (stomp, hammer, punching box): the
// phase moves, stops at an end for a while, then heads back.
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/runner/motions/SweepPhase.h"

namespace Duvevidi::Runner {

class RestingSweep : public engine::Component {
public:
    float moveSpeed = 1;
    engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Working state.
    float time = 0;
    float timer = 0;
    bool isStoped = false;
    float speed = 1;

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

protected:
    // How long the rest lasts that begins with the phase heading `speed` away from its end.
    virtual float RestLength() const = 0;
    // The speed at which the phase leaves 0 (as a multiple of moveSpeed).
    virtual float SpeedFromZero() const = 0;
    virtual void OnReachedEnd(PhaseEnd /*end*/) {}
    // Places the moving part `k` of its way along (0 at phase 0, 1 at phase 1).
    virtual void Pose(float k) = 0;
};

}  // namespace Duvevidi::Runner
