#include "game/runner/finalroad/PlaceLadder.h"

#include "engine/core/FloatText.h"

namespace Duvevidi::Runner {

std::vector<float> PlaceValues(float value) {
    std::vector<float> values;
    for (float a = 1.0f; a < value; a += 0.1f) values.push_back(a);
    return values;
}

std::string PlaceLabel(float value) { return "x " + engine::FixedDecimal(value, 1); }

engine::Color PassedColor(const std::vector<engine::Color>& colors, float maxValue, float value,
                          const engine::Color& fallback) {
    if (colors.empty()) return fallback;
    const int n = static_cast<int>(colors.size());
    float b = value / maxValue * static_cast<float>(n);
    // Compared as a float first: a huge or infinite b must not be cast to int.
    int c = b >= static_cast<float>(n - 1) ? n - 1 : static_cast<int>(b);
    if (c <= 0) return colors[0];
    return engine::Color::Lerp(colors[c - 1], colors[c], engine::math::Clamp01(b - static_cast<float>(c)));
}

}  // namespace Duvevidi::Runner
