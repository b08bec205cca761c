/*
 * Gives the obstacle its FogEffectObject when it awakes, so the template need not carry one.
 */
#include "game/runner/obstacles/SimpleObstacle.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/runner/fog/FogEffectObject.h"

namespace Duvevidi::Runner {

void SimpleObstacle::Awake() { gameObject()->AddComponent<FogEffectObject>(); }

ENGINE_REGISTER_TYPE(SimpleObstacle, "SimpleObstacle")

}  // namespace Duvevidi::Runner
