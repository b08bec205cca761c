// The final road is built in the frame the battle starts: 991 places, each a full copy of the
// place template with its surface, label and collider. Budget: 2 ms for the copies.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/InsertOrder.h"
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

// A place's box as Bullet sees it: world pose and half size.
struct PlaceBox {
    btTransform pose;
    btVector3 halfSize;
};

std::vector<PlaceBox> PlaceBoxes(const FinalPlaceManager& manager) {
    std::vector<PlaceBox> boxes;
    for (const auto& [z, place] : manager.items) {
        const auto* box = place->GetComponentInChildren<engine::BoxCollider>();
        const engine::Transform& t = *box->transform();
        const engine::Vec3 p = t.position(), half = box->size() * t.lossyScale() * 0.5f;
        const engine::Quat q = t.rotation();
        boxes.push_back({btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)), btVector3(half.x, half.y, half.z)});
    }
    return boxes;
}

// The same places straight on Bullet: shapes made, static objects added, one step.
class BareRoadWorld {
public:
    void AddAndStep(const std::vector<PlaceBox>& boxes) {
        for (const PlaceBox& b : boxes) {
            shapes_.push_back(std::make_unique<btBoxShape>(b.halfSize));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shapes_.back().get());
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setWorldTransform(b.pose);
            world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects_.push_back(std::move(object));
        }
        world_.stepSimulation(1.0f / 60, 0);
    }
    ~BareRoadWorld() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// What the engine's first step after the road does, on bare Bullet: the baseline for the above.
// Argument 0 adds the places end to end, as they are made; 1 middle first, as the engine does.
void BM_BareBulletStepOfRoad(benchmark::State& state) {
    FinalRoadScene road;
    if (!road.manager) {
        state.SkipWithError("Game/FinalRoad did not load");
        return;
    }
    float length = 0;
    road.manager->CreateRoad(100, length);
    std::vector<PlaceBox> boxes = PlaceBoxes(*road.manager);
    if (state.range(0) == 1) {
        std::vector<engine::Vec3> centres;
        for (const PlaceBox& b : boxes) centres.emplace_back(b.pose.getOrigin().x(), b.pose.getOrigin().y(), b.pose.getOrigin().z());
        std::vector<PlaceBox> ordered;
        for (std::size_t i : engine::physics_detail::BalancedInsertOrder(centres)) ordered.push_back(boxes[i]);
        boxes = std::move(ordered);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<BareRoadWorld>();
        state.ResumeTiming();
        world->AddAndStep(boxes);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["places"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_BareBulletStepOfRoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

}  // namespace
