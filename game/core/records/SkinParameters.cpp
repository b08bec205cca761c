/*
 * Formats a skin choice as one line of text with its three indexes.
 */
#include "game/core/records/SkinParameters.h"

namespace Duvevidi {

std::string SkinParameters::ToString() const {
    return "{ Skin: " + std::to_string(skinIndex) + ", Color " + std::to_string(colorIndex) + ", item " +
           std::to_string(itemIndex) + " }";
}

}  // namespace Duvevidi
