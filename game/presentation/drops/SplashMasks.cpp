/*
 * Draws a random splash mask from the colour catalogue, giving null when the drawn object is not a
 * sprite.
 */
#include "game/presentation/drops/SplashMasks.h"

#include "engine/ui/Sprite.h"
#include "game/store/ColorsConfig.h"

namespace Plenko::Effects {

engine::Sprite* RandomSplashMask(const Duvevidi::Store::ColorsConfig& colorsConfig) {
    return dynamic_cast<engine::Sprite*>(colorsConfig.GetRandomSplashMask());
}

}  // namespace Plenko::Effects
