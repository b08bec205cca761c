#pragma once
// One coin of the end screen's coin flight: it waits its own random delay, then flies to the
// coin counter along its own curves, one for each screen axis.
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Duvevidi::UI {

class CoinsAnimations : public engine::Component {
public:
    engine::AnimationCurve moveCurveX;  // share of the way across, by progress past the delay
    engine::AnimationCurve moveCurveY;  // share of the way up
    float deltaTime = 0;                // the start delay in progress units, drawn for every flight
    engine::Vec3 startPosition{0, 0, 0};

    void Reflect(engine::Reflector& r) override;

    // Draws the delay and takes the present position as the start.
    void Init();
    // Places the coin for the flight's progress `value01` (0 to 2) towards `endPosition`.
    void Move(float value01, const engine::Vec3& endPosition);
};

}  // namespace Duvevidi::UI
