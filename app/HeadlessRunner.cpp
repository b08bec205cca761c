#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/TraceOutput.h"
#include "engine/core/Log.h"

namespace app {

int RunHeadless(const AppOptions& options) {
    TraceOutput trace;
    if (!options.trace.empty() && !trace.Open(options.trace)) return 1;
    GameSession session;
    auto traceStore = [&](engine::SettingsStore& store) {
        if (!options.trace.empty()) trace.TraceStore(store);
    };
    if (!session.Start(options, traceStore)) return 1;
    const int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames; ++i) session.Frame(options.frameTime);
    // The summary goes beside the trace, never into it.
    std::FILE* out = options.trace == "-" ? stderr : stdout;
    std::fprintf(out, "headless run: %d frames of %.4f s, %zu root objects, game time %.2f s\n", frames,
                static_cast<double>(options.frameTime), session.scene().GetRootGameObjects().size(),
                session.scene().time().timeExact);
    return 0;
}

}  // namespace app
