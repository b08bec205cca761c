#pragma once
// The level manager every level template of the game carries.
#include "game/runner/level/ILevelManager.h"

namespace Duvevidi::Runner {

class SimpleLevelManager : public ILevelManager {};

}  // namespace Duvevidi::Runner
