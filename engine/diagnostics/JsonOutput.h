#pragma once
// JSON text for a trace line or a journal line. Stored text need not be UTF-8 (a flipped byte in
// a save, a hand-edited one) and is kept as it is; only its copy in the output has each invalid
// byte replaced by U+FFFD, since strict JSON output would throw on it.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// `replaced` tells the caller to warn that the output differs from what is stored.
std::string JsonForOutput(const nlohmann::ordered_json& json, bool& replaced);

}  // namespace engine
