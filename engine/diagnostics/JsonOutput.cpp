/*
 * Dumps JSON strictly first; only when a string is not valid UTF-8 does it dump again with
 * replacement.
 */
#include "engine/diagnostics/JsonOutput.h"

namespace engine {

std::string JsonForOutput(const nlohmann::ordered_json& json, bool& replaced) {
    replaced = false;
    try {
        return json.dump();
    } catch (const nlohmann::ordered_json::type_error&) {  // invalid UTF-8 in a string
        replaced = true;
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
}

}  // namespace engine
