/*
 * Joins the pushed path parts into the place named in error messages: "components", "[2]" and
 * "speed" give components[2].speed.
 */
#include "engine/reflect/LoadContext.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string out;
    for (const auto& p : path_) {
        if (!out.empty() && p.front() != '[') out += '.';
        out += p;
    }
    return out;
}

void LoadContext::Fail(const std::string& message) {
    std::string where = Where();
    errors_.push_back(file + (where.empty() ? "" : ": " + where) + ": " + message);
}

}  // namespace engine
