#pragma once
// The plain settings manager: holds the settings record loaded at start-up.
#include "game/core/contracts/ISettingsManager.h"

namespace Duvevidi {

class SimpleSettingsManager : public ISettingsManager {};

}  // namespace Duvevidi
