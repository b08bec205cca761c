#pragma once
// A hammer that swings between two facings, resting at each.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/runner/motions/RestingSweep.h"

namespace Duvevidi::Runner {

class HammerAnimation : public RestingSweep {
public:
    engine::Ref<engine::Transform> stomp;
    engine::Ref<engine::Transform> rotate1;
    engine::Ref<engine::Transform> rotate2;
    float stopTime = 0.5f;

    void Reflect(engine::Reflector& r) override;

protected:
    float RestLength() const override { return stopTime; }
    float SpeedFromZero() const override { return 2; }
    void Pose(float k) override;
};

}  // namespace Duvevidi::Runner
