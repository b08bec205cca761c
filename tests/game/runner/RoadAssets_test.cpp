/*
 * Loads the game's real assets and checks that they fit the code that uses them: obstacles, arena,
 * final road, coin and run speed. Most tests load a prefab, instantiate it in a fresh scene and
 * inspect colliders, tags and positions, while some also step the scene or build a road. A log
 * capture spans each test, so a warning or error while loading or running fails it even when its
 * own checks pass.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/runner/arena/ZorvoArenaManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"
#include "game/runner/movement/RunnerConfig.h"
#include "game/runner/obstacles/ObstaclesConfig.h"
#include "game/runner/obstacles/SimpleObstacle.h"

namespace Duvevidi::Runner {
namespace {

// The shipped assets, loaded from the game's own folder.
class RoadAssetsTest : public ::testing::Test {
protected:
    // Clearing first makes each test load its assets anew, so problems while loading are logged
    // inside the test that meets them.
    void SetUp() override { engine::Resources::Clear(); }
    void TearDown() override {
        // Checked here so that it applies to each test of the fixture; adding a warning to loading
        // code can therefore fail tests that look unrelated.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        engine::Resources::Clear();
    }

    template <class T> static std::vector<T*> Below(const engine::GameObject& go) {
        std::vector<T*> out;
        // The flag includes inactive objects, so parts that start hidden are checked as well.
        go.GetComponentsInChildren(out, true);
        return out;
    }
    // World poses of everything drawn below `go`, to tell that something moved.
    static std::vector<engine::Vec3> Poses(const engine::GameObject& go) {
        std::vector<engine::Vec3> out;
        for (auto* r : Below<engine::Renderer>(go)) {
            out.push_back(r->transform()->position());
            // Position alone would miss a part turning on the spot; forward and scale catch
            // turning and pulsing.
            out.push_back(r->transform()->forward());
            out.push_back(r->transform()->lossyScale());
            // Visibility counts as movement too, for parts that are just switched on and off.
            out.push_back(engine::Vec3(r->gameObject()->activeInHierarchy() ? 1.0f : 0.0f));
        }
        return out;
    }

    engine::LogCapture log;
};

TEST_F(RoadAssetsTest, CatalogueFindsTenObstaclesByTheirIds) {
    auto* catalogue = engine::Resources::Load<ObstaclesConfig>("Game/ObstaclesConfig");
    ASSERT_NE(catalogue, nullptr);
    std::set<std::string> names;
    for (int id = 1; id <= 10; ++id) {
        ObstacleConfig entry;
        ASSERT_TRUE(catalogue->Find(id, entry)) << id;
        EXPECT_EQ(entry.obstacle->GetObstacleId(), id);
        EXPECT_EQ(entry.name, entry.obstacle->GetObstacleName());
        // Collected in a set, so the count of 10 below also proves that no two ids share a name.
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), 10u);
}

TEST_F(RoadAssetsTest, EveryObstacleMovesAndIsDangerousOnlyThroughTriggers) {
    auto* catalogue = engine::Resources::Load<ObstaclesConfig>("Game/ObstaclesConfig");
    ASSERT_NE(catalogue, nullptr);
    for (const ObstacleConfig& entry : catalogue->obstacles) {
        SCOPED_TRACE(entry.name);
        // A new scene for each obstacle keeps earlier ones from being stepped along with it.
        engine::Scene scene;
        auto* obstacle = engine::Instantiate(entry.obstacle.get());
        ASSERT_NE(obstacle, nullptr);
        auto colliders = Below<engine::Collider>(*obstacle->gameObject());
        ASSERT_FALSE(colliders.empty());
        // A solid collider here would block the runner physically instead of just reporting
        // contact.
        for (auto* c : colliders) EXPECT_TRUE(c->isTrigger()) << c->name();

        std::set<std::vector<float>> seen;
        // Steps 240 frames, which is 8 s at 30 per second. Every tenth frame is sampled, giving 24
        // snapshots.
        for (int frame = 0; frame < 8 * 30; ++frame) {
            scene.Step(1.0f / 30);
            if (frame % 10) continue;
            std::vector<float> flat;
            for (const auto& v : Poses(*obstacle->gameObject())) flat.insert(flat.end(), {v.x, v.y, v.z});
            // Equal snapshots collapse in the set, so its size is the number of different poses
            // seen; a still obstacle would give 1.
            seen.insert(flat);
        }
        EXPECT_GT(seen.size(), 3u) << "its parts move";
    }
}

TEST_F(RoadAssetsTest, ArenaHasASixWideRoadWhoseCollidersAreTaggedRoad) {
    engine::Scene scene;
    auto* arena = engine::Instantiate(engine::Resources::Load<ZorvoArenaManager>("Game/ZorvoArena"));
    ASSERT_NE(arena, nullptr);
    EXPECT_FLOAT_EQ(arena->GetRoadSize().x, 6);
    ASSERT_TRUE(arena->GetPlayerStartPivor() && arena->GetPlayerEndPivot() && arena->GetCameraStartPivor() &&
                arena->GetCameraEndPivot() && arena->GetFinishManager() && arena->fogEffectManager);
    auto* finishTrigger = arena->GetFinishManager()->GetComponent<engine::Collider>();
    ASSERT_NE(finishTrigger, nullptr);
    EXPECT_TRUE(finishTrigger->isTrigger());
    auto roadColliders = Below<engine::Collider>(*arena->road->gameObject());
    // The exact count matters: the next check compares just these two and asks that one be solid
    // and the other a trigger.
    ASSERT_EQ(roadColliders.size(), 2u) << "a floor and a trigger for the drops";
    EXPECT_NE(roadColliders[0]->isTrigger(), roadColliders[1]->isTrigger());
    for (auto* c : roadColliders) EXPECT_TRUE(c->CompareTag("Road"));
    // Along z the order must be start, finish, end, so that a runner moving towards +z meets the
    // finish before the end pivot.
    EXPECT_LT(arena->GetPlayerStartPivor()->position().z, arena->GetFinishManager()->transform()->position().z);
    EXPECT_LT(arena->GetFinishManager()->transform()->position().z, arena->GetPlayerEndPivot()->position().z);
}

TEST_F(RoadAssetsTest, FinalRoadPlacesAreRoadForTheSlidingBoss) {
    engine::Scene scene;
    auto* road = engine::Instantiate(engine::Resources::Load<FinalPlaceManager>("Game/FinalRoad"));
    ASSERT_NE(road, nullptr);
    float length = 0;
    road->CreateRoad(1.35f, length);
    // Keys are the whole part of a place's world z, so places less than 1 apart could land on the
    // same key and one would replace the other.
    EXPECT_GE(length, 1.0f) << "keys stay apart";
    ASSERT_EQ(road->items.size(), 4u);
    float z = -1;
    // Relies on items being walked in ascending key order, which is what makes the rising z a
    // check of direction.
    for (auto& [key, place] : road->items) {
        auto* collider = place->GetComponentInChildren<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        // Unlike the obstacles, these colliders must be solid, as the boss slides on them.
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_TRUE(collider->CompareTag("Road"));
        EXPECT_GT(place->transform()->position().z, z) << "the places run along the road's +z";
        z = place->transform()->position().z;
    }
}

// The battle camera follows the boss from behind and above, looking down the road's +z: each
// label's text must run left to right and bottom to top on its screen, not mirrored.
TEST_F(RoadAssetsTest, FinalRoadLabelsReadFromTheCameraFollowingTheBoss) {
    engine::Scene scene;
    auto* road = engine::Instantiate(engine::Resources::Load<FinalPlaceManager>("Game/FinalRoad"));
    ASSERT_NE(road, nullptr);
    // The road is moved before CreateRoad, because places and keys are worked out from its world
    // position at that moment.
    road->transform()->position({0, 0, 190});
    float length = 0;
    road->CreateRoad(1.35f, length);
    ASSERT_FALSE(road->items.empty());
    // The lowest key, which is the place nearest the start of the road.
    FinalPlaceItem* place = road->items.begin()->second.get();
    engine::TextMesh* label = place->text.get();
    ASSERT_NE(label, nullptr);
    const engine::Vec3 boss = place->transform()->position() + engine::Vec3(0, 1, 0);

    auto* camera = scene.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    // Six above and eight behind the boss, seen along +z.
    camera->transform()->position(boss + engine::Vec3(0, 6, -8));
    camera->transform()->rotation(engine::math::LookRotation(boss - camera->transform()->position(), engine::math::kUp));

    const engine::Mat4& model = label->transform()->localToWorldMatrix();
    // Takes a point in the label's own space to world space and on to the screen. The 1 as fourth
    // component makes the label's position count, not just its rotation and scale.
    const auto screen = [&](engine::Vec3 local) {
        return camera->WorldToScreenPoint(engine::Vec3(model * engine::Vec4(local, 1)));
    };
    const engine::Vec3 origin = screen({0, 0, 0});
    // Comparing with the label's origin tests direction alone, so the check does not depend on
    // text size or screen resolution.
    EXPECT_GT(screen({1, 0, 0}).x, origin.x) << "the text's right is the screen's right";
    EXPECT_GT(screen({0, 1, 0}).y, origin.y) << "the text's top is the screen's top";
}

TEST_F(RoadAssetsTest, CoinAndRunSpeedLoad) {
    engine::Scene scene;
    auto* coin = engine::Instantiate(engine::Resources::Load<CoinManager>("Game/Coin"));
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(coin->coinParticle);
    // Read straight after Instantiate, with no scene step, so the burst must be hidden from the
    // start.
    EXPECT_FALSE(coin->coinParticle->gameObject()->activeSelf());
    auto* trigger = coin->GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    auto* config = engine::Resources::Load<RunnerConfig>("Game/RunnerConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_GT(config->GetRunSpeed(), 0);
}

}  // namespace
}  // namespace Duvevidi::Runner
