#pragma once
// A pendulum swinging between the facings of two nodes, its up held along a plane's forward.
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Duvevidi::Runner {

class SwingAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> swing;
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Transform> plane;
    float rotateSpeed = 0.5f;
    engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Working state.
    float time = 0;
    float direction = 1;

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;
};

}  // namespace Duvevidi::Runner
