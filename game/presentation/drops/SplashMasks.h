#pragma once
// The splash masks of the colour catalogue as pictures.
namespace engine {
class Sprite;
}
namespace Duvevidi::Store {
class ColorsConfig;
}

namespace Plenko::Effects {

// One of the catalogue's masks at random; null when the catalogue holds none.
engine::Sprite* RandomSplashMask(const Duvevidi::Store::ColorsConfig& colorsConfig);

}  // namespace Plenko::Effects
