// Cost of one frame of the engine's loop over many small components.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"

namespace {

// Changes its transform on every update, so the step has real transform work on the parent of each
// pair.
class Spinner : public engine::Component {
public:
    void Update() override { transform()->Rotate(engine::Vec3(0, 1, 0), 1.0f); }
};

// Overrides nothing, so it adds the cost of a component that merely exists.
class Idle : public engine::Component {};

void BM_FrameLoop(benchmark::State& state) {
    engine::Scene scene;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* root = scene.CreateGameObject("obj");
        root->AddComponent<Spinner>();
        engine::GameObject* child = scene.CreateGameObject("child", root->transform());
        child->AddComponent<Idle>();
    }
    // One step runs before timing starts, which keeps first-step work out of the measurement.
    scene.Step(1.0f / 60.0f);
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    // Each count makes a root and a child, so an argument of 1000 processes 2000 items per
    // iteration.
    state.SetItemsProcessed(state.iterations() * objects * 2);
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
