#pragma once
// A fast reader for the plain JSON that asset files are written in: ASCII text with the usual
// escapes, and numbers that a 64-bit integer or a finite double holds. It builds the very document
// nlohmann's parser builds (the same value types, the last of a repeated key kept) in a fraction of
// its time, which is most of loading the game. On anything else (other bytes, nesting deeper than
// `maxDepth`, a number near the limits, any error) it gives up, and the caller hands the text to
// the general parser, whose result or error message (with its line and column) then stands.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<nlohmann::json> ParsePlainJson(std::string_view text, int maxDepth);

}  // namespace engine
