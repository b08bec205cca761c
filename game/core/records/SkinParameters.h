#pragma once
// A skin choice of the player, and the notification that carries it.
#include <string>

#include "engine/core/Event.h"

namespace Duvevidi {

struct SkinParameters {
    int skinIndex = 0;
    int colorIndex = 0;
    int itemIndex = 0;

    SkinParameters() = default;
    SkinParameters(int skin, int color, int item) : skinIndex(skin), colorIndex(color), itemIndex(item) {}

    // Reads "{ Skin: 2, Color 5, item 0 }".
    std::string ToString() const;
};

using SkinChoosedHandler = engine::Delegate<SkinParameters>;

}  // namespace Duvevidi
