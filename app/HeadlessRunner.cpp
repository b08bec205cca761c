#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Log.h"

namespace app {

int RunHeadless(const AppOptions& options) {
    if (!options.screenshot.empty()) return RunScreenshot(options);
    GameSession session;
    if (!session.Start(options)) return 1;
    const int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames; ++i) session.Frame(options.frameTime);
    std::printf("headless run: %d frames of %.4f s, %zu root objects, game time %.2f s\n", frames,
                static_cast<double>(options.frameTime), session.scene().GetRootGameObjects().size(),
                session.scene().time().timeExact);
    return 0;
}

}  // namespace app
