/*
 * Registers the marker component, which has no state or behaviour of its own.
 */
#include "game/runner/fog/FogEffectObject.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

ENGINE_REGISTER_TYPE(FogEffectObject, "FogEffectObject")

}  // namespace Duvevidi::Runner
