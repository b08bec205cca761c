// The final road is built in the frame the battle starts: 991 places, each a full copy of the
// place template with its surface, label and collider. Budget: 2 ms for the copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace {

using Duvevidi::Runner::FinalPlaceManager;

// The machine is shared: the fastest of several runs is the one to hold against the budget.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

struct FinalRoadScene {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    FinalPlaceManager* manager = nullptr;

    FinalRoadScene() {
        // In the game the physics and render worlds are there long before the battle.
        scene->GetSubsystem<engine::PhysicsWorld>();
        scene->GetSubsystem<engine::RenderWorld>();
        auto* road = engine::Resources::Load<engine::GameObject>("Game/FinalRoad");
        if (road) manager = engine::Instantiate(road)->GetComponent<FinalPlaceManager>();
    }
};

void BM_CreateRoadTo100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<FinalRoadScene>();
        if (!road->manager) {
            state.SkipWithError("Game/FinalRoad did not load");
            break;
        }
        state.ResumeTiming();
        float length = 0;
        road->manager->CreateRoad(100, length);
        state.PauseTiming();
        road.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateRoadTo100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

// Times `measure` on a scene whose final road was just built (the build itself is not timed).
template <class Measure> void AfterCreateRoad(benchmark::State& state, Measure measure) {
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<FinalRoadScene>();
        if (!road->manager) {
            state.SkipWithError("Game/FinalRoad did not load");
            break;
        }
        float length = 0;
        road->manager->CreateRoad(100, length);
        state.ResumeTiming();
        measure(*road);
        state.PauseTiming();
        road.reset();
        state.ResumeTiming();
    }
}

// What the next frame asks of the CPU before drawing: every label's glyphs and the batches.
void BM_DrawsAfterCreateRoad(benchmark::State& state) {
    AfterCreateRoad(state, [](FinalRoadScene& road) {
        engine::DrawList list(engine::ViewPoint{});
        engine::CollectDraws(road.scene->GetSubsystem<engine::RenderWorld>(), list);
        benchmark::DoNotOptimize(list.batchCount());
    });
}
BENCHMARK(BM_DrawsAfterCreateRoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

// The physics step of the next frame takes the new colliders into the world.
void BM_PhysicsStepAfterCreateRoad(benchmark::State& state) {
    AfterCreateRoad(state, [](FinalRoadScene& road) {
        road.scene->GetSubsystem<engine::PhysicsWorld>().Simulate(1.0f / 60);
    });
}
BENCHMARK(BM_PhysicsStepAfterCreateRoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

}  // namespace
