#pragma once
// The plain show-skin manager: prepares nothing, so the skin room opens without a store record.
#include "game/core/contracts/IShowSkinManager.h"

namespace Duvevidi {

class SimpleShowSkinManager : public IShowSkinManager {};

}  // namespace Duvevidi
