/*
 * Gives the pure virtual destructor the body that derived destructors call.
 */
#include "game/runner/movement/IRunManager.h"

namespace Duvevidi::Runner {

BaseRunManager::~BaseRunManager() = default;

}  // namespace Duvevidi::Runner
