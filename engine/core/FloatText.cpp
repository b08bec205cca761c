#include "engine/core/FloatText.h"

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

std::string FixedDecimal(float value, int decimals) {
    // One pass into a buffer fits every usual value (labels are made by the thousand); a longer
    // text is measured first.
    char small[64];
    const int length = std::snprintf(small, sizeof small, "%.*f", decimals, static_cast<double>(value));
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < sizeof small) return std::string(small, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace engine
