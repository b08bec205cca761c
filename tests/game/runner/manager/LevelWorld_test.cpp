// Every level opens in a world of its own look: fog and sky from its config, water joined into one
// mesh out to the fog, swaying sunflowers along the road and clouds behind it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "RunnerDoubles.h"
#include "engine/core/Log.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleConfig.h"
#include "game/battle/FinalFlight.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/presentation/scenery/CloudsAnimation.h"
#include "game/presentation/scenery/SunflowerAnimation.h"
#include "game/presentation/scenery/WatherMeshCombiner.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"
#include "game/runner/level/LevelTemplates.h"
#include "game/runner/level/SimpleLevelManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"

namespace Duvevidi::Runner::testing {
namespace {

// Levels are numbered from 1, so the loops below run up to and including this number.
constexpr int kLevels = 20;

// The pointers are borrowed from the scene and are good only while the OpenedLevel that holds it
// is alive.
template <class T> std::vector<T*> Below(const engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found);
    return found;
}

// A level opened by the runner manager in a scene with the game's main camera, one frame on.
struct OpenedLevel {
    // The tagged camera has to be in the scene before StartRunner, since the level's look is also
    // expected on its background. The settings store is put in place first of all, so the run
    // reads and writes memory.
    explicit OpenedLevel(int number) {
        engine::Prefs::Use(&prefs);
        auto* cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject->tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        auto* runnerTemplate = scene.CreateGameObject("Runner");
        auto* player = runnerTemplate->AddComponent<TestPlayerManager>();
        player->runManager = scene.CreateGameObject("Movement", runnerTemplate->transform())->AddComponent<TestRunManager>();
        manager = scene.CreateGameObject("RunnerManager")->AddComponent<SimpleRunnerManager>();
        manager->playerManagerPrefab = player;
        manager->StartRunner(nullptr, nullptr, LevelData{0, 0, number});
        // Without an arena the level stays null, which the tests check before they touch anything
        // else.
        if (manager->arenaManager) level = manager->arenaManager->gameObject()->GetComponentInChildren<SimpleLevelManager>();
        scene.Step(1.0f / 60);
    }
    // Fog, sky and the settings store are global and would leak into the next level opened. Doing
    // this in the destructor also covers a test that leaves early on a failed ASSERT. The body
    // runs before the members are destroyed, so nothing global points at prefs by the time it
    // goes.
    ~OpenedLevel() {
        engine::RenderSettings::Reset();
        engine::Prefs::Use(nullptr);
    }

    engine::MemorySettingsStore prefs;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    SimpleRunnerManager* manager = nullptr;
    SimpleLevelManager* level = nullptr;
};

// The water is one mesh drawn with the pieces' material, wide and long enough that its edges
// lie in full fog from anywhere along the road and the final road.
void ExpectWaterToTheHorizon(const engine::GameObject& level, float fogEnd, const std::string& name) {
    const auto combiners = Below<Plenko::Effects::WatherMeshCombiner>(level);
    // A failed ASSERT in this helper returns from the helper only; the calling test carries on
    // with its next check.
    ASSERT_EQ(combiners.size(), 1u) << name;
    const engine::GameObject& water = *combiners[0]->gameObject();
    EXPECT_TRUE(Below<engine::MeshFilter>(water).size() == 1) << name << ": the pieces are gone, one mesh is left";
    auto* filter = water.GetComponent<engine::MeshFilter>();
    auto* renderer = water.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(filter && filter->sharedMesh && renderer) << name;
    EXPECT_NE(renderer->sharedMaterial(), nullptr) << name;
    // Mesh bounds are in the mesh's own space, so they are taken to world space before being
    // compared with distances along the road.
    const engine::Bounds world = filter->sharedMesh->bounds().Transformed(water.transform()->localToWorldMatrix());
    EXPECT_LT(world.min().x, -fogEnd) << name;
    EXPECT_GT(world.max().x, fogEnd) << name;
    EXPECT_LT(world.min().z, 0.0f) << name << ": under the start camera's view";
    // With a fog end of 100, for example, the water has to reach beyond z = 500 and beyond 100 on
    // either side.
    EXPECT_GT(world.max().z, 400 + fogEnd) << name << ": past the farthest landing";
    EXPECT_LT(world.max().y, -0.3f) << name << ": below the banks";
}

TEST(LevelWorld, EveryLevelOpensWithItsLookWaterSunflowersAndClouds) {
    // Levels that share a config add the same pointer, so the set's size is the number of
    // different looks.
    std::set<const LevelConfig*> looks;
    for (int n = 1; n <= kLevels; ++n) {
        const std::string name = LevelPath(n);
        // Declared before the level is opened, so errors logged while building it are counted, and
        // fresh for each level, so one level's errors are not blamed on the next.
        engine::LogCapture log;
        OpenedLevel opened(n);
        ASSERT_NE(opened.level, nullptr) << name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << name;
        const LevelConfig* look = opened.level->GetLevelConfig();
        ASSERT_NE(look, nullptr) << name;
        looks.insert(look);

        // The look: fog of the config's colour, a gradient sky meeting it at the horizon.
        EXPECT_TRUE(engine::RenderSettings::fog()) << name;
        EXPECT_EQ(engine::RenderSettings::fogColor(), look->GetFogColor()) << name;
        EXPECT_EQ(engine::RenderSettings::fogEndDistance(), look->fogEndDistance) << name;
        EXPECT_EQ(opened.camera->backgroundColor, look->GetFogColor()) << name;
        // The skybox is held as a general material. The cast gives null for any other kind, and
        // the check after it stops the test before the colours are read.
        auto* sky = dynamic_cast<engine::SkyMaterial*>(engine::RenderSettings::skybox());
        ASSERT_NE(sky, nullptr) << name;
        EXPECT_EQ(sky, look->GetSkybox()) << name;
        EXPECT_EQ(sky->horizonColor, look->GetFogColor()) << name << ": the fogged water meets the sky unseen";
        EXPECT_NE(sky->color, sky->horizonColor) << name << ": not one flat fill";

        const engine::GameObject& root = *opened.level->gameObject();
        ExpectWaterToTheHorizon(root, look->fogEndDistance, name);

        // Sunflowers on both sides of the road, each with its sway.
        const auto sunflowers = Below<Plenko::Effects::SunflowerAnimation>(root);
        EXPECT_GE(sunflowers.size(), 10u) << name;
        int left = 0, right = 0;
        for (auto* s : sunflowers) {
            ASSERT_TRUE(s->sunflowerAnimation && s->sunflowerAnimation->clip) << name;
            const float x = s->transform()->position().x;
            // The road is centred on x = 0, so half its width is the edge on both sides: on a road
            // 8 wide, a flower at x = -5 passes and one at 3 fails.
            EXPECT_GT(std::abs(x), opened.manager->arenaManager->GetRoadSize().x / 2) << name << ": off the road";
            (x < 0 ? left : right) += 1;
        }
        // Ten flowers could all stand on one side, so each side is checked for itself.
        EXPECT_GT(left, 0) << name;
        EXPECT_GT(right, 0) << name;

        // Clouds drifting on a canvas behind the world.
        const auto clouds = Below<Plenko::Effects::CloudsAnimation>(root);
        ASSERT_EQ(clouds.size(), 1u) << name;
        auto* canvas = clouds[0]->GetComponentInParent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << name;
        EXPECT_TRUE(canvas->drawBehindWorld && canvas->isRootCanvas()) << name;
        EXPECT_FALSE(clouds[0]->topClouds.empty()) << name;
        EXPECT_EQ(clouds[0]->speedArray.size(), clouds[0]->topClouds.size()) << name;
        // Each cloud is traced up to its own canvas, because one under another canvas would not be
        // covered by the draw-behind check above.
        for (const auto& cloud : clouds[0]->topClouds)
            EXPECT_TRUE(cloud && cloud->GetComponentInParent<engine::Canvas>() == canvas) << name;
    }
    EXPECT_GE(looks.size(), 4u) << "levels differ in look";
}

// Seen from where the camera stands when the boss is thrown, the farthest place it can land (a
// full-health win with every friend of the level saved) is at most half fogged.
TEST(LevelWorld, TheFogLeavesTheFinalRoadClearForTheBossesFlight) {
    for (int n = 1; n <= kLevels; ++n) {
        const std::string name = LevelPath(n);
        OpenedLevel opened(n);
        ASSERT_NE(opened.level, nullptr) << name;
        const LevelConfig* look = opened.level->GetLevelConfig();
        ASSERT_NE(look, nullptr) << name;
        // Keeps the divisor of the fog formula below positive.
        EXPECT_LT(look->fogStartDistance, look->fogEndDistance) << name;
        const auto& arena = *opened.manager->arenaManager->gameObject();
        auto* battle = arena.GetComponentInChildren<Battle::ZorvoBattleManager>();
        auto* road = opened.level->gameObject()->GetComponentInChildren<FinalPlaceManager>();
        ASSERT_TRUE(battle && road && battle->lastBlowCameraPivot && battle->bossPosition) << name;

        RunnerRestult everyone;
        // Every friend counts as saved, and the main health is full, so the multiplier is the best
        // this level can give and the landing the farthest.
        everyone.sFriends = opened.manager->levelData.friends;
        BattleRestult won;
        won.mainHealt01 = 1;
        const float best = battle->battleConfig->GetMultiplier(won, everyone);
        const engine::Vec3 boss = battle->bossPosition->position();
        // The flight depends on how far the boss stands from the start of the final road, so the
        // gap is measured from the placed objects of this very level.
        const float start = glm::distance(boss, road->GetStartPosition());
        const Battle::FinalFlight flight = Battle::FinalFlight::To(best, start, 1);
        const engine::Vec3 landing = boss + engine::math::kForward * flight.distance;
        const float seen = glm::distance(battle->lastBlowCameraPivot->position(), landing);
        // Linear fog: 0 at the start distance, 1 at the end distance. With fog from 50 to 150, a
        // landing seen at 100 gives 0.5 and just passes. A landing nearer than the fog's start
        // gives a negative value and passes too.
        const float fogged = (seen - look->fogStartDistance) / (look->fogEndDistance - look->fogStartDistance);
        EXPECT_LE(fogged, 0.5f) << name << ": x " << best << " lands " << seen << " units from the camera";
    }
}

}  // namespace
}  // namespace Duvevidi::Runner::testing
