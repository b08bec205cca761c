// Frame cost of drawing offscreen at the phone's portrait size: many identical boxes, the
// heaviest level while running, and the final road of 991 places with their labels. Each
// reports the time per frame (GPU work included) and the draw calls of a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/core/config/RunConfig.h"
#include "game/core/contracts/IRunnerManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHeaviestLevel = 7;  // the most obstacles and friends of the twenty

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
    engine::GlRenderer& renderer() { return scene->GetSubsystem<engine::GlRenderer>(); }
    void Draw() { renderer().SetTarget(context->target()); }
};

// Steps `scene` a frame at a time while timing, with the GPU's work counted in the frame.
void TimeFrames(benchmark::State& state, OffscreenScene& s) {
    s.Draw();
    for (auto _ : state) {
        s.scene->Step(kFrame);
        glFinish();
    }
    state.counters["draw_calls"] = s.renderer().drawCalls();
    // How the world's draws split, to tell them from the UI's.
    if (const engine::Camera* camera = engine::Camera::MainOf(*s.scene)) {
        engine::DrawList list({camera->transform()->position(), camera->transform()->rotation()});
        engine::CollectDraws(s.scene->GetSubsystem<engine::RenderWorld>(), list);
        state.counters["opaque_draws"] = static_cast<double>(engine::JoinColours(list.opaque()).size());
        state.counters["see_through_draws"] = static_cast<double>(list.transparent().size());
        state.counters["shadow_and_mask_draws"] = static_cast<double>(list.shadows().size() + list.masks().size());
    }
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
    TimeFrames(state, s);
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
    TimeFrames(state, s);
    state.counters["places"] = static_cast<double>(manager->items.size());
}
BENCHMARK(BM_FinalRoadFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

// The game's own scene on the heaviest level, the runner held running half way along the road.
void BM_HeaviestLevelRunFrame(benchmark::State& state) {
    engine::MemorySettingsStore prefs;
    engine::Prefs::Use(&prefs);
    engine::Prefs::SetInt(Duvevidi::RunConfig::kLevelKey, kHeaviestLevel);
    engine::Prefs::SetInt(Duvevidi::Runner::IRunnerManager::kPassedLevelsCountKey, kHeaviestLevel - 1);
    {
        OffscreenScene s;
        if (!s.context) {
            engine::Prefs::Use(nullptr);
            return state.SkipWithError(("no offscreen GL context: " + s.error).c_str());
        }
        engine::Scene& scene = *s.scene;
        if (!engine::LoadScene(scene, "Scenes/Game")) {
            engine::Prefs::Use(nullptr);
            return state.SkipWithError("Scenes/Game did not load");
        }
        // A tap on the start screen, then the finger held: five seconds into the run.
        const engine::Vec2 finger(kWidth / 2.0f, kHeight / 2.0f);
        auto frames = [&](int n) {
            for (int f = 0; f < n; ++f) scene.Step(kFrame);
        };
        frames(120);
        scene.input().Queue({engine::PointerEvent::Type::Down, finger});
        frames(4);
        scene.input().Queue({engine::PointerEvent::Type::Up, finger});
        frames(30);
        scene.input().Queue({engine::PointerEvent::Type::Down, finger});
        frames(300);
        TimeFrames(state, s);
        scene.input().Queue({engine::PointerEvent::Type::Up, finger});
    }
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_HeaviestLevelRunFrame)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
