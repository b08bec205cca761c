// The runner manager building a run from the game's own arena and first level.
#include <gtest/gtest.h>

#include "RunnerDoubles.h"
#include "engine/core/Log.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/level/SimpleLevelManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"

namespace Duvevidi::Runner::testing {
namespace {

TEST(GameLevelRun, LevelOneIsBuiltInsideTheArenaWithItsFriendsCounted) {
    engine::MemorySettingsStore prefs;
    engine::Prefs::Use(&prefs);
    engine::Scene scene;
    auto* runnerTemplate = scene.CreateGameObject("Runner");
    auto* player = runnerTemplate->AddComponent<TestPlayerManager>();
    // The run manager sits on a child of the runner, so the reference stays within the hierarchy
    // handed over as the prefab.
    player->runManager = scene.CreateGameObject("Movement", runnerTemplate->transform())->AddComponent<TestRunManager>();
    auto* manager = scene.CreateGameObject("RunnerManager")->AddComponent<SimpleRunnerManager>();
    manager->playerManagerPrefab = player;

    // Opened right before the start, so the count below covers the whole build of arena and level.
    engine::LogCapture log;
    manager->StartRunner(nullptr, nullptr, LevelData{0, 0, 1});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_TRUE(manager->arenaManager);
    // The search starts at the arena and would accept a level at any depth. The parent check after
    // it pins the level directly below the arena.
    auto* level = manager->arenaManager->gameObject()->GetComponentInChildren<SimpleLevelManager>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform()->parent(), manager->arenaManager->transform());
    // LevelData went in with other numbers, so the friend count must come from the level that was
    // built.
    EXPECT_EQ(manager->levelData.friends, 21);
    EXPECT_FLOAT_EQ(manager->runDistance, 176.0f);
    EXPECT_EQ(manager->playerManager->transform()->position(),
              manager->arenaManager->GetPlayerStartPivor()->position());
    manager->RemoveRunner();
    // One frame passes after the removal before the arena reference is expected to be empty.
    scene.Step(0.02f);
    EXPECT_FALSE(manager->arenaManager);
    engine::Prefs::Use(nullptr);
}

}  // namespace
}  // namespace Duvevidi::Runner::testing
