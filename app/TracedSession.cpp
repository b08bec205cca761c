/*
 * Opens the trace before the game starts and hands the session a callback that attaches the trace
 * to its settings store. With an empty trace option neither happens, and the callback does
 * nothing.
 */
#include "app/TracedSession.h"

namespace app {

bool StartTracedSession(GameSession& session, TraceOutput& trace, const AppOptions& options, std::string& error) {
    const bool traced = !options.trace.empty();
    if (traced && !trace.Open(options.trace)) {
        error = "the trace '" + options.trace + "' cannot be written";
        return false;
    }
    if (options.dataDir) trace.HideFolder(*options.dataDir, "<data-dir>");
    auto traceStore = [&](engine::SettingsStore& store) {
        if (traced) trace.TraceStore(store);
    };
    if (!session.Start(options, traceStore)) {
        error = "the game could not be started: " + session.failure();
        return false;
    }
    return true;
}

}  // namespace app
