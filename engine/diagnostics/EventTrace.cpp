/*
 * Builds each trace line from the current scene's clock and the caller's fields, then passes it as
 * text to one process-wide sink; with no sink installed, a write returns before building anything.
 */
#include "engine/diagnostics/EventTrace.h"

#include "engine/core/Log.h"
#include "engine/diagnostics/JsonOutput.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
EventTrace::Sink& CurrentSink() {
    static EventTrace::Sink sink;
    return sink;
}
}  // namespace

void EventTrace::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
bool EventTrace::Enabled() { return static_cast<bool>(CurrentSink()); }

void EventTrace::Write(std::string_view kind, const nlohmann::ordered_json& fields) {
    auto& sink = CurrentSink();
    if (!sink) return;
    nlohmann::ordered_json line;
    const Scene* scene = Scene::Current();
    line["frame"] = scene ? scene->time().frameCount : 0;
    // Game time rounded to the microsecond keeps the text stable across compilers.
    double t = scene ? scene->time().timeExact : 0.0;
    // The cast truncates toward zero, so the added half takes the sign of t: 1.2345678 becomes
    // 1234568.3, then 1234568, then 1.234568.
    line["time"] = static_cast<double>(static_cast<long long>(t * 1e6 + (t >= 0 ? 0.5 : -0.5))) / 1e6;
    line["kind"] = kind;
    // A field named frame, time or kind overwrites that value in its place.
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    bool replaced = false;
    sink(JsonForOutput(line, replaced));
    if (replaced)
        Log::Warning("trace: a \"", kind, "\" line held text that is not UTF-8; the trace shows U+FFFD for its bad bytes, ",
                     "the stored value is unchanged");
}

}  // namespace engine
