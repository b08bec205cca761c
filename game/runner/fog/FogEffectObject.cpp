#include "game/runner/fog/FogEffectObject.h"

#include "engine/reflect/TypeRegistry.h"

namespace Plenko::Runner {

ENGINE_REGISTER_TYPE(FogEffectObject, "FogEffectObject")

}  // namespace Plenko::Runner
