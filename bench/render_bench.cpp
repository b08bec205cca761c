// Frame cost of drawing many identical boxes offscreen at the phone's portrait size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Scene.h"

namespace {

void BM_InstancedBoxes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string error;
    auto context = engine::gl::OffscreenContext::Create(540, 960, error);
    if (!context) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    engine::Scene scene;
    scene.input().SetScreenSize(540, 960);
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
    auto& renderer = scene.GetSubsystem<engine::GlRenderer>();
    renderer.SetTarget(context->target());
    for (auto _ : state) {
        scene.Step(1.0f / 60.0f);
        glFinish();  // count the GPU's work in the frame, not only the submission
    }
    state.counters["drawCalls"] = renderer.drawCalls();
    state.counters["boxes"] = count;
}
BENCHMARK(BM_InstancedBoxes)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
