#pragma once
// A saw blade sliding back and forth between two points at one speed, without resting.
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Duvevidi::Runner {

class SawAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> slider;
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    float moveSpeed = 0.5f;
    engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Working state.
    float time = 0;
    float direction = 1;

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;
};

}  // namespace Duvevidi::Runner
