/*
 * Registers both finish managers by name; their whole behaviour is in the header.
 */
#include "game/runner/arena/IFinishManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

ENGINE_REGISTER_TYPE(SimpleFinishManager, "SimpleFinishManager")
ENGINE_REGISTER_TYPE(ZorvoFinishManager, "ZorvoFinishManager")

}  // namespace Duvevidi::Runner
