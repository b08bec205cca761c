/*
 * Registers the concrete level manager under its type name.
 */
#include "game/runner/level/SimpleLevelManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

ENGINE_REGISTER_TYPE(SimpleLevelManager, "SimpleLevelManager")

}  // namespace Duvevidi::Runner
