#pragma once
// The numbers of the final road: the multipliers of its places, their labels and the colour a
// place takes once the boss has flown over it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Duvevidi::Runner {

// Multipliers from 1.0 in steps of 0.1 while below `value`, summed in single precision as the
// road has always been built: a road to 100 has 991 places, the last one 99.999 (x 100.0).
std::vector<float> PlaceValues(float value);

// "x " and the multiplier with one decimal digit: x 1.0, x 12.3.
std::string PlaceLabel(float value);

// The colour of a passed place: `colors` spread over multipliers 0 to `maxValue`, the first
// one below the first step, blended inside the others, the last one from `maxValue` on.
// Without colours, `fallback`.
engine::Color PassedColor(const std::vector<engine::Color>& colors, float maxValue, float value,
                          const engine::Color& fallback);

}  // namespace Duvevidi::Runner
