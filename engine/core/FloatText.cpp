#include "engine/core/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace engine {

double ShortestDecimal(float value) {
    // Nine significant digits always read back as the same float; fewer often do.
    for (int digits = 1; digits <= 9; ++digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double decimal = std::strtod(text, nullptr);
        if (static_cast<float>(decimal) == value) return decimal;
    }
    return static_cast<double>(value);
}

namespace {

constexpr int kExactDecimals = 6;
constexpr double kExactLimit = 1e9;

// The value times 10^decimals is exact in a double here (a float's 24 bits of mantissa times
// at most 20 bits), so rounding it to an integer rounds the value's exact decimal expansion,
// half to even, as printf does.
bool FormatsExactly(float value, int decimals) {
    return decimals >= 0 && decimals <= kExactDecimals && std::isfinite(value) && std::fabs(value) < kExactLimit;
}

std::string ScaledText(float value, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const auto units = static_cast<std::uint64_t>(std::nearbyint(std::fabs(static_cast<double>(value)) * scale));
    std::string digits = std::to_string(units);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (std::signbit(value)) digits.insert(0, 1, '-');
    return digits;
}

}  // namespace

// Labels are made by the thousand; printf is left for the values it alone formats.
std::string FixedDecimal(float value, int decimals) {
    if (FormatsExactly(value, decimals)) return ScaledText(value, decimals);
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, static_cast<double>(value));
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace engine
