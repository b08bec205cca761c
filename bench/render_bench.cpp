// Frame cost of drawing offscreen at the phone's portrait size: many identical boxes, the
// heaviest level while running, the final road of 991 places with their labels, and the boss's
// flight over the final road inside a level with its scenery. Each
// reports the time per frame (GPU work included), the draw calls of a frame and the triangles
// its world sends after culling.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/autoplay/BotPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Bitmap.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHeaviestLevel = 7;  // the most obstacles and friends of the twenty
constexpr double kRunFrom = 8.0;   // seconds into the level: the crowd has grown, the finish is far
constexpr int kFlightLevel = 5;    // a won battle with a long flight, in the mist's world
constexpr double kLevelSecondsLimit = 120;

// An offscreen target and a scene drawn into it.
struct OffscreenScene {
    std::unique_ptr<engine::gl::OffscreenContext> context;
    std::unique_ptr<engine::Scene> scene;
    std::string error;

    OffscreenScene() {
        context = engine::gl::OffscreenContext::Create(kWidth, kHeight, error);
        if (!context) return;
        scene = std::make_unique<engine::Scene>();
        scene->input().SetScreenSize(kWidth, kHeight);
    }
};

double Triangles(const std::vector<engine::DrawBatch>& batches) {
    double n = 0;
    for (const engine::DrawBatch& b : batches)
        n += static_cast<double>(b.mesh->indices(b.subMesh).size() / 3 * b.instances.size());
    return n;
}

// With DUVEVIDI_BENCH_FRAMES set to a folder, the last frame of each benchmark is written there,
// to compare pictures before and after a change of the renderer.
void WriteLastFrame(const char* name, const engine::GlRenderer& renderer) {
    const char* folder = std::getenv("DUVEVIDI_BENCH_FRAMES");
    if (!folder) return;
    std::string error;
    if (!engine::WritePng(std::string(folder) + "/" + name + ".png", *renderer.ReadPixels(), error))
        std::fprintf(stderr, "%s\n", error.c_str());
}

// Runs `frame` once per iteration, drawing into `target`, with the GPU's work counted in the frame.
void TimeFrames(benchmark::State& state, engine::Scene& scene, const engine::RenderTarget& target,
                const std::function<void()>& frame, const char* name) {
    auto& renderer = scene.GetSubsystem<engine::GlRenderer>();
    renderer.SetTarget(target);
    // The wait in glFinish is the rasteriser's share of the frame that did not overlap the rest.
    using Clock = std::chrono::steady_clock;
    Clock::duration finishing{};
    for (auto _ : state) {
        frame();
        const Clock::time_point submitted = Clock::now();
        glFinish();
        finishing += Clock::now() - submitted;
    }
    state.counters["finish_ms"] =
        std::chrono::duration<double, std::milli>(finishing).count() / static_cast<double>(state.iterations());
    WriteLastFrame(name, renderer);
    state.counters["draw_calls"] = renderer.drawCalls();
    // How the world's draws split, to tell them from the UI's, and the triangles they send.
    if (const engine::Camera* camera = engine::Camera::MainOf(scene)) {
        const engine::ViewCamera view = engine::ViewCamera::Of(*camera);
        engine::DrawList list({view.position, view.rotation});
        list.CullTo(engine::Frustum::Of(view.ProjectionMatrix(static_cast<float>(kWidth) / kHeight) * view.ViewMatrix()));
        list.DetailFor(view.PixelsPerUnit(static_cast<float>(kHeight)));
        engine::CollectDraws(scene.GetSubsystem<engine::RenderWorld>(), list);
        const auto opaque = engine::JoinColours(list.opaque());
        state.counters["opaque_draws"] = static_cast<double>(opaque.size());
        state.counters["see_through_draws"] = static_cast<double>(list.transparent().size());
        state.counters["shadow_and_mask_draws"] = static_cast<double>(list.shadows().size() + list.masks().size());
        state.counters["triangles"] =
            Triangles(opaque) + Triangles(list.shadows()) + Triangles(list.masks()) + Triangles(list.transparent());
    }
}

// Steps an offscreen scene of its own a frame at a time.
void TimeSceneFrames(benchmark::State& state, OffscreenScene& s, const char* name) {
    TimeFrames(state, *s.scene, s.context->target(), [&] { s.scene->Step(kFrame); }, name);
}

void BM_InstancedBoxes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OffscreenScene s;
    if (!s.context) return state.SkipWithError(("no offscreen GL context: " + s.error).c_str());
    engine::Scene& scene = *s.scene;
    engine::GameObject* cam = scene.CreateGameObject("Camera");
    cam->transform()->position({0, 12, -30});
    cam->transform()->LookAt(engine::Vec3(0, 0, 10));
    cam->AddComponent<engine::Camera>();
    scene.CreateGameObject("Sun")->AddComponent<engine::Light>()->transform()->rotation(engine::math::Euler({50, -30, 0}));
    engine::Material material;
    material.color = {0.9f, 0.3f, 0.2f, 1};
    for (int i = 0; i < count; ++i) {
        engine::GameObject* box = scene.CreateGameObject("Box");
        box->transform()->position({(i % 25) * 1.5f - 18, 0, (i / 25) * 1.5f});
        box->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(engine::PrimitiveType::Box);
        box->AddComponent<engine::MeshRenderer>()->sharedMaterial(&material);
    }
    TimeSceneFrames(state, s, "instanced_boxes");
    state.counters["boxes"] = count;
}
BENCHMARK(BM_InstancedBoxes)->Arg(1000)->Unit(benchmark::kMillisecond);

// The final road just built, seen from above its start the way the battle camera looks along it.
void BM_FinalRoadFrame(benchmark::State& state) {
    OffscreenScene s;
    if (!s.context) return state.SkipWithError(("no offscreen GL context: " + s.error).c_str());
    engine::Scene& scene = *s.scene;
    auto* road = engine::Resources::Load<engine::GameObject>("Game/FinalRoad");
    auto* manager = road ? engine::Instantiate(road)->GetComponent<Duvevidi::Runner::FinalPlaceManager>() : nullptr;
    if (!manager) return state.SkipWithError("Game/FinalRoad did not load");
    engine::GameObject* cam = scene.CreateGameObject("Camera");
    cam->tag("MainCamera");
    cam->transform()->position({3.4f, 4, -6});
    cam->transform()->LookAt(engine::Vec3(0, 0, 12));
    cam->AddComponent<engine::Camera>();
    scene.CreateGameObject("Sun")->AddComponent<engine::Light>()->transform()->rotation(engine::math::Euler({50, -30, 0}));
    float length = 0;
    manager->CreateRoad(100, length);
    TimeSceneFrames(state, s, "final_road");
    state.counters["places"] = static_cast<double>(manager->items.size());
}
BENCHMARK(BM_FinalRoadFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

// The game as the front ends run it on a fresh save, played by the bot (it steers round the
// obstacles, gathers the crowd and taps the boss), with an offscreen target to draw into.
struct BotPlayedLevel {
    std::unique_ptr<engine::gl::OffscreenContext> context;
    app::GameSession session;
    std::unique_ptr<app::autoplay::BotPlayer> bot;
    std::string error;

    explicit BotPlayedLevel(int level) {
        context = engine::gl::OffscreenContext::Create(kWidth, kHeight, error);
        if (!context) {
            error = "no offscreen GL context: " + error;
            return;
        }
        app::AppOptions options;
        options.headless = true;
        options.startLevel = level;
        if (!session.Start(options)) {
            error = "the game did not start";
            return;
        }
        bot = std::make_unique<app::autoplay::BotPlayer>(session.scene(), kFrame, options.seed, 1);
    }
    bool ready() const { return static_cast<bool>(bot); }
    engine::Scene& scene() { return session.scene(); }
    void Frame() {
        bot->BeforeFrame(kFrame);
        session.Frame(kFrame);
    }
    void Time(benchmark::State& state, const char* name) {
        TimeFrames(state, scene(), context->target(), [this] { Frame(); }, name);
    }
};

// The heaviest level's run, timed from eight seconds into the level for ten seconds of the run.
void BM_HeaviestLevelRunFrame(benchmark::State& state) {
    BotPlayedLevel played(kHeaviestLevel);
    if (!played.ready()) return state.SkipWithError(played.error.c_str());
    while (played.scene().time().timeExact < kRunFrom) played.Frame();
    played.Time(state, "heaviest_level_run");
    if (!played.bot->outcomes().empty()) state.SkipWithError("the run ended inside the timed frames");
}
BENCHMARK(BM_HeaviestLevelRunFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// The boss's flight over the final road inside a level with its world: the frames from the
// throw on are timed (slow motion through the door, then the camera following the boss along
// the road to its landing).
void BM_FinalRoadFlightFrame(benchmark::State& state) {
    BotPlayedLevel played(kFlightLevel);
    if (!played.ready()) return state.SkipWithError(played.error.c_str());
    auto thrown = [&] {
        const auto* battle = played.scene().FindObjectOfType<Duvevidi::Battle::ZorvoBattleManager>();
        return battle && battle->battleRestult.isWin;
    };
    while (!thrown() && played.bot->outcomes().empty() && played.scene().time().timeExact < kLevelSecondsLimit)
        played.Frame();
    if (!thrown()) return state.SkipWithError("the bot did not win the battle");
    played.Time(state, "final_road_flight");
}
BENCHMARK(BM_FinalRoadFlightFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
