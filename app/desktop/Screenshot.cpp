/*
 * Steps the session at a fixed frame time until one frame is left, then gives the renderer the
 * offscreen target, plays that frame and writes its pixels out.
 */
#include "app/desktop/Screenshot.h"

#include <cstdio>
#include <string>

#include "app/GameSession.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/Bitmap.h"

namespace app {

int RunScreenshot(const AppOptions& options, const InputRecording& replay) {
    std::string error;
    // Declared ahead of the session, so it is destroyed after it and the context outlives the
    // scene's renderer.
    auto context = engine::gl::OffscreenContext::Create(options.width, options.height, error);
    if (!context) {
        std::fprintf(stderr, "duvevidi: no screenshot: %s\n", error.c_str());
        return 1;
    }
    GameSession session;
    if (!session.Start(options)) return 1;
    engine::Scene& scene = session.scene();
    int frame = 0;
    auto nextFrame = [&] {
        // Frames count from 1, and a frame's recorded input goes in before the session runs it.
        replay.ReplayFrame(++frame, scene);
        session.Frame(options.frameTime);
    };
    // Frames before the one that reaches the moment need no drawing.
    while (scene.time().timeExact + options.frameTime < options.screenshotAt - 1e-6) nextFrame();
    auto& renderer = scene.GetSubsystem<engine::GlRenderer>();
    if (!renderer.ready()) {
        std::fprintf(stderr, "duvevidi: no screenshot: %s\n", renderer.error().c_str());
        return 1;
    }
    renderer.SetTarget(context->target());
    // With a frame time of 0.02 and a moment of 0.10, the loop stops at 0.08 and this frame lands
    // on 0.10. The 1e-6 keeps a rounding error from adding one more frame.
    nextFrame();
    if (!engine::WritePng(options.screenshot, *renderer.ReadPixels(), error)) {
        std::fprintf(stderr, "duvevidi: no screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("screenshot: %s (%dx%d) at game time %.2f s, %d draw calls\n", options.screenshot.c_str(), options.width,
                options.height, scene.time().timeExact, renderer.drawCalls());
    return 0;
}

}  // namespace app
