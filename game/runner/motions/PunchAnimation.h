#pragma once
// A punching box on a spring: the spring stretches along its z and the box rides on its tip.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/runner/motions/RestingSweep.h"

namespace Duvevidi::Runner {

class PunchAnimation : public RestingSweep {
public:
    engine::Ref<engine::Transform> spring;
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::Transform> pivot;
    float scale = 3;
    float stopTime1 = 1;  // retracted
    float stopTime2 = 0.5f;  // stretched out

    // What the last end asked for: a short 0.3 × stopTime1 when retracted, stopTime2 when out.
    // The rests themselves last stopTime1 and stopTime2.
    float cStopTime = 0;

    void Reflect(engine::Reflector& r) override;

protected:
    float RestLength() const override { return speed > 0 ? stopTime1 : stopTime2; }
    float SpeedFromZero() const override { return 3; }
    void OnReachedEnd(PhaseEnd end) override;
    void Pose(float k) override;
};

}  // namespace Duvevidi::Runner
