#pragma once
// An analytics event's parameters: names with text, 32-bit integer, 32-bit float or boolean
// values, kept in the order they were added.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Plenko::Analytics {

using AnalyticsValue = std::variant<std::string, std::int32_t, float, bool>;
using EventParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value's default text: True or False, a float with up to seven significant digits (50, 1.5).
std::string DefaultText(const AnalyticsValue& value);
// The parameters as a JSON object in their order, values keeping their types; a float is
// written as the shortest decimal that reads back as it (1.4, not 1.39999997).
nlohmann::ordered_json JsonValues(const EventParameters& parameters);

}  // namespace Plenko::Analytics
