#pragma once
// A stomper that falls three times as fast as it rises, resting at the top and at the bottom.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/runner/motions/RestingSweep.h"

namespace Duvevidi::Runner {

class StompAnimation : public RestingSweep {
public:
    engine::Ref<engine::Transform> stomp;
    engine::Ref<engine::Transform> up;
    engine::Ref<engine::Transform> down;
    float stopTime1 = 1;  // at the top, about to fall
    float stopTime2 = 1;  // at the bottom, about to rise

    void Reflect(engine::Reflector& r) override;

protected:
    float RestLength() const override { return speed > 0 ? stopTime1 : stopTime2; }
    float SpeedFromZero() const override { return 3; }
    void Pose(float k) override;
};

}  // namespace Duvevidi::Runner
