#pragma once
// The plain profile manager: holds the player record loaded at start-up.
#include "game/core/contracts/IPlayerProfileManager.h"

namespace Duvevidi {

class SimplePlayerProfileManager : public IPlayerProfileManager {};

}  // namespace Duvevidi
