/*
 * Moves one coin from the position Init captured to a target handed in on each call. Init must run
 * before each flight, because Move reads both the delay and the start point it sets.
 */
#include "game/ui/CoinsAnimations.h"

#include "engine/core/Random.h"
#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace Duvevidi::UI {
namespace {

// Progress runs to 2, so even the latest coin has 1.3 left for its curves.
constexpr float kLatestStart = 0.7f;

}  // namespace

void CoinsAnimations::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("moveCurveX", moveCurveX);
    r.Field("moveCurveY", moveCurveY);
}

void CoinsAnimations::Init() {
    deltaTime = engine::Random::Range(0.0f, kLatestStart);
    startPosition = transform()->position();
}

void CoinsAnimations::Move(float value01, const engine::Vec3& endPosition) {
    if (value01 < deltaTime) return;
    // With a delay of 0.5, progress 1.2 reads the curves at 0.7. Depth is not eased: the coin
    // takes the target's z on its first move.
    const float u = value01 - deltaTime;
    // Lerp clamps: curves may overshoot, the coin stops at the counter.
    transform()->position({engine::math::Lerp(startPosition.x, endPosition.x, moveCurveX.Evaluate(u)),
                           engine::math::Lerp(startPosition.y, endPosition.y, moveCurveY.Evaluate(u)), endPosition.z});
}

ENGINE_REGISTER_TYPE(CoinsAnimations, "CoinsAnimations")

}  // namespace Duvevidi::UI
