// Draws the app's icon from the game's own models: the icon scene (assets/App/IconScene.json)
// rendered offscreen into a square PNG. Usage: duvevidi_icon OUT.png [SIZE]
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Bitmap.h"

namespace {

constexpr const char* kIconScene = "App/IconScene";
constexpr int kSettleFrames = 20;  // the animator's first pose blends in over a few frames

// Returns 1 so that main can report a problem and end with a failing exit status in one `return
// Fail(...)`.
int Fail(const std::string& what) {
    std::fprintf(stderr, "duvevidi_icon: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Fail("usage: duvevidi_icon OUT.png [SIZE]");
    int size = 512;
    if (argc == 3) {
        const std::string text = argv[2];
        // from_chars stops at the first character that is not part of the number and still reports
        // success: "512px" gives 512 with `end` at the "p". Only comparing `end` with the end of
        // the text rejects such input.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 4096)
            return Fail("SIZE takes a whole number of pixels from 16 to 4096, got '" + text + "'");
    }
    std::string error;
    // Declared before the scene because locals are destroyed in reverse order, so the context
    // outlives the scene and its renderer.
    auto context = engine::gl::OffscreenContext::Create(size, size, error);
    if (!context) return Fail("no offscreen GL context: " + error);
    engine::Scene scene;
    scene.input().SetScreenSize(size, size);
    if (!engine::LoadScene(scene, kIconScene)) return Fail(std::string("the scene ") + kIconScene + " cannot be loaded");
    auto& renderer = scene.GetSubsystem<engine::GlRenderer>();
    if (!renderer.ready()) return Fail("the renderer cannot start: " + renderer.error());
    // Twenty steps of 1/60 s advance the scene by a third of a second before the target is set;
    // the step after SetTarget makes the frame that is read back.
    for (int i = 0; i < kSettleFrames; ++i) scene.Step(1.0f / 60.0f);
    renderer.SetTarget(context->target());
    scene.Step(1.0f / 60.0f);
    if (!engine::WritePng(argv[1], *renderer.ReadPixels(), error)) return Fail(error);
    std::printf("icon: %s (%dx%d)\n", argv[1], size, size);
    return 0;
}
