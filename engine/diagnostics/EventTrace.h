#pragma once
// A trace of what happened in a run, one JSON object per line: {"frame", "time", "kind", ...}.
// Nothing that depends on the wall clock, file paths or thread timing goes in, so two runs of
// the same input give the same trace byte for byte.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class EventTrace {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Installs where lines go; an empty sink stops tracing.
    static void SetSink(Sink sink);
    static bool Enabled();
    // Writes one line of `kind` with the members of `fields` after frame, time and kind.
    static void Write(std::string_view kind, const nlohmann::ordered_json& fields);
};

}  // namespace engine
