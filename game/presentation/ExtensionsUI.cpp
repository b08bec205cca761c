#include "game/presentation/ExtensionsUI.h"

#include <cstdint>

namespace Plenko {
namespace {

// `amount` / `unit` with one decimal. The amount is taken as a 32-bit float (large amounts lose
// their last digits); floats this large are whole numbers, so dividing and rounding on integers
// is exact.
std::string Tenths(int amount, std::int64_t unit, const char* suffix) {
    const auto exact = static_cast<std::int64_t>(static_cast<float>(amount));
    const std::int64_t tenths = (exact + unit / 20) / (unit / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

}  // namespace

std::string ExtensionsUI::ToStringKM(int value) {
    if (value <= 999) return std::to_string(value);
    if (value <= 999999) return Tenths(value, 1000, "k");
    return Tenths(value, 1000000, "m");
}

}  // namespace Plenko
