/*
 * Checks how two kinds of arena manager place the runner and the level, and where they differ. On
 * a finish the plain one moves the runner to the end pivot, while the game's one passes it to the
 * finish manager; setting a level in the latter also ends fog culling. MakeArena builds either
 * kind under a turned and scaled root, so that a mix-up of local and world space shows.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/runner/arena/SimpleArenaManager.h"
#include "game/runner/arena/ZorvoArenaManager.h"
#include "game/runner/fog/FogEffectObject.h"

namespace Duvevidi::Runner {
namespace {

// Records the runners and leaves them where they are, so a change of position can be traced to the
// arena itself.
class CountingFinish : public IFinishManager {
public:
    void OnPlayerFinished(engine::Transform* player) override { finished.push_back(player); }
    std::vector<engine::Transform*> finished;
};

// The pose is relative to the parent; with a null parent it is the world pose.
engine::Transform* Node(engine::Scene& scene, const char* name, engine::Transform* parent, engine::Vec3 at,
                        engine::Vec3 euler = {0, 0, 0}) {
    auto* t = scene.CreateGameObject(name, parent)->transform();
    t->localPosition(at);
    t->localRotation(engine::math::Euler(euler));
    return t;
}

// An arena turned a quarter round and scaled twice over, with a road 3 wide in its own units.
template <class Arena> Arena* MakeArena(engine::Scene& scene) {
    auto* root = scene.CreateGameObject("Arena");
    // With this root the start pivot at local (0, 0, 1) is scaled to 2, turned towards x and
    // shifted to world (6, 0, 10).
    root->transform()->SetPositionAndRotation({4, 0, 10}, engine::math::Euler({0, 90, 0}));
    root->transform()->localScale({2, 2, 2});
    auto* arena = root->AddComponent<Arena>();
    arena->road = Node(scene, "Road", root->transform(), {0, 0, 0});
    arena->road->localScale({3, 0.1f, 200});
    arena->startPivot = Node(scene, "Start", root->transform(), {0, 0, 1}, {0, 10, 0});
    arena->endPivot = Node(scene, "End", root->transform(), {0, 0, 90}, {0, 180, 0});
    arena->cameraStartPivot = Node(scene, "CameraStart", root->transform(), {0, 5, -6}, {20, 0, 0});
    arena->cameraEndPivot = Node(scene, "CameraEnd", root->transform(), {3, 6, 80}, {25, -30, 0});
    // CountingFinish is what the tests cast the finish manager back to, so both must change
    // together.
    arena->finishManager = scene.CreateGameObject("Finish", root->transform())->AddComponent<CountingFinish>();
    return arena;
}

bool SamePose(const engine::Transform& a, const engine::Transform& b) {
    // Rotations are compared by the angle between them, because a quaternion and its negative
    // stand for the same rotation.
    return glm::length(a.position() - b.position()) < 1e-4f && engine::math::Angle(a.rotation(), b.rotation()) < 0.01f;
}

TEST(ArenaManager, RoadWidthIsTheRoadsWorldScale) {
    engine::Scene scene;
    auto* arena = MakeArena<SimpleArenaManager>(scene);
    // The local width 3 times the root's scale 2 gives 6; reading the local scale would give 3.
    EXPECT_NEAR(arena->GetRoadSize().x, 6.0f, 1e-5f);
}

TEST(ArenaManager, PutsTheRunnerAtTheStartAndTheLevelInside) {
    engine::Scene scene;
    auto* arena = MakeArena<SimpleArenaManager>(scene);
    auto* runner = Node(scene, "Runner", nullptr, {50, 3, -7}, {0, 45, 0});
    arena->SetPlayer(runner);
    EXPECT_TRUE(SamePose(*runner, *arena->GetPlayerStartPivor()));
    // A given position replaces the pivot's position, but the rotation still comes from the start
    // pivot.
    arena->SetPlayer(runner, {1, 2, 3});
    EXPECT_EQ(runner->position(), engine::Vec3(1, 2, 3));
    EXPECT_LT(engine::math::Angle(runner->rotation(), arena->startPivot->rotation()), 0.01f);

    // Placed well away from the arena first, so the matching pose below has to come from SetLevel.
    auto* level = Node(scene, "Level", nullptr, {-30, 0, 0});
    arena->SetLevel(level);
    EXPECT_EQ(level->parent(), arena->transform());
    EXPECT_TRUE(SamePose(*level, *arena->transform()));
}

TEST(ArenaManager, FinishedRunnerGoesToTheEndInThePlainArenaAndToTheFinishInTheGames) {
    engine::Scene scene;
    auto* plain = MakeArena<SimpleArenaManager>(scene);
    auto* runner = Node(scene, "Runner", nullptr, {0, 0, 0});
    plain->OnPlayerFinished(runner);
    EXPECT_TRUE(SamePose(*runner, *plain->GetPlayerEndPivot()));
    EXPECT_TRUE(static_cast<CountingFinish*>(plain->GetFinishManager())->finished.empty());

    auto* game = MakeArena<ZorvoArenaManager>(scene);
    // The plain arena has just moved the runner, so it is put back; finding it still at zero shows
    // that the game's arena does not move it.
    runner->position({0, 0, 0});
    game->OnPlayerFinished(runner);
    EXPECT_EQ(runner->position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(static_cast<CountingFinish*>(game->GetFinishManager())->finished, std::vector<engine::Transform*>{runner});
}

TEST(ArenaManager, SettingALevelInTheGamesArenaEndsFogCulling) {
    engine::Scene scene;
    // Fog settings are shared by the whole process, which is why the test resets them at its end.
    engine::RenderSettings::fogEndDistance(50);
    scene.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    auto* arena = MakeArena<ZorvoArenaManager>(scene);
    engine::Ref<FogEffectManager> fog = arena->gameObject()->AddComponent<FogEffectManager>();
    arena->fogEffectManager = fog;
    auto* level = Node(scene, "Level", nullptr, {0, 0, 0});
    // Far beyond the fog's end at 50, so the obstacle would be hidden if culling were still at
    // work.
    auto* far = Node(scene, "FarObstacle", level, {0, 0, 400});
    far->gameObject()->AddComponent<FogEffectObject>();
    auto* renderer = far->gameObject()->AddComponent<engine::MeshRenderer>();

    arena->SetLevel(level);
    // The Ref turning false shows that SetLevel destroyed the fog manager.
    EXPECT_FALSE(fog);
    // The routine is started with the fog manager already gone, and must cope with that and leave
    // the renderer enabled.
    arena->StartRoutine(arena->SetupFogEffect(level));
    // Gives the routine several frames in which it could still hide the obstacle.
    for (int i = 0; i < 4; ++i) scene.Step(0.02f);
    EXPECT_TRUE(renderer->enabled());
    engine::RenderSettings::Reset();
}

}  // namespace
}  // namespace Duvevidi::Runner
