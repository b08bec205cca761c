/*
 * Registers by name the run manager whose Moves is always true.
 */
#include "game/runner/movement/SimpleRunManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

ENGINE_REGISTER_TYPE(SimpleRunManager, "SimpleRunManager")

}  // namespace Duvevidi::Runner
