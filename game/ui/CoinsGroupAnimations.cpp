/*
 * Passes Init and Move on to the listed coins. They get the same progress and target, and each
 * applies its own delay, so Init must come before the first Move of a flight.
 */
#include "game/ui/CoinsGroupAnimations.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::UI {

void CoinsGroupAnimations::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("coinsAnimations", coinsAnimations);
}

void CoinsGroupAnimations::Init() {
    for (auto& coin : coinsAnimations) coin->Init();
}

void CoinsGroupAnimations::Move(float value01, const engine::Vec3& endPosition) {
    for (auto& coin : coinsAnimations) coin->Move(value01, endPosition);
}

ENGINE_REGISTER_TYPE(CoinsGroupAnimations, "CoinsGroupAnimations")

}  // namespace Duvevidi::UI
