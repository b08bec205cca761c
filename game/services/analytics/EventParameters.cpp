/*
 * Converts parameter values to plain text or to JSON by visiting the variant, so the type held
 * picks the formatting.
 */
#include "game/services/analytics/EventParameters.h"

#include <cstdio>

#include "engine/core/FloatText.h"

namespace Plenko::Analytics {
namespace {

struct TextOf {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(float f) const {
        char text[32];
        // Trailing zeros are dropped and large values switch to an exponent: 50.0f prints as 50,
        // 1e10f as 1E+10.
        std::snprintf(text, sizeof text, "%.7G", static_cast<double>(f));
        return text;
    }
};

}  // namespace

std::string DefaultText(const AnalyticsValue& value) { return std::visit(TextOf{}, value); }

nlohmann::ordered_json JsonValues(const EventParameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        // A repeated name reuses its slot, so it keeps its first position and takes the last
        // value.
        nlohmann::ordered_json& slot = values[name];
        std::visit([&slot](const auto& v) {
            // Assigned directly, a float would be widened to double and show its rounding error in
            // the output.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) slot = engine::ShortestDecimal(v);
            else slot = v;
        }, value);
    }
    return values;
}

}  // namespace Plenko::Analytics
