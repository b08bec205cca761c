/*
 * Writes small JSON templates as temporary assets and points a SimpleRunnerManager at them, so a
 * test can replace one template and build again. A test calls Start, raises the runner's events
 * through Player and RunToTheBattle, feeds in fight results with Report and lets time pass with
 * Steps. What the manager raised is then read from the recorded names and the last results kept
 * beside them.
 */
#pragma once
// A runner manager in a live scene, with a throw-away arena, level templates and runner template
// built from the test parts, and a log of the manager's events in the order they were raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"
#include "support/TempAssets.h"
#include "RunnerDoubles.h"

namespace Duvevidi::Runner::testing {

// Road from z 0 to z 200, so a runner one unit further has gone half a hundredth of it. The
// battle is the game's own, with a boss that stands still and never punches during a test.
inline constexpr const char* kArena = R"({
  "name": "Arena", "id": "root",
  "components": [{"type": "SimpleArenaManager", "startPivot": {"ref": "start"}, "endPivot": {"ref": "end"},
                  "road": {"ref": "road"}}],
  "children": [
    {"name": "Road", "id": "road", "scale": [6, 0.2, 200]},
    {"name": "Start", "id": "start", "position": [0, 0, 0]},
    {"name": "End", "id": "end", "position": [0, 0, 200]},
    {"name": "Battle", "components": [{"type": "ZorvoBattleManager", "bossPosition": {"ref": "bossPlace"},
       "zorvoBossPrefab": {"asset": "Test/Boss"}, "startFightTime": 1000,
       "battleConfig": {"type": "BattleConfig", "playerPatams": {"force": 0.25, "frequency": 0.2},
                        "bossParams": {"force": 0.2, "frequency": 1}},
       "vibrateConfig": {"type": "VibrateConfig"}}],
     "children": [{"name": "BossPlace", "id": "bossPlace", "position": [0, 0, 210]}]},
    {"name": "FinalRoad", "position": [0, 0, 220],
     "components": [{"type": "FinalPlaceManager", "finalPlaceItemPrefab": {"ref": "place"}}],
     "children": [{"name": "Place", "components": [{"type": "FinalPlaceItem", "id": "place"}]}]}
  ]
})";

// The arena's battle asks for its boss under Test/Boss, the path this text is written to.
inline constexpr const char* kBoss = R"({
  "name": "Boss", "components": [{"type": "Animator", "id": "animator"},
                                 {"type": "ZorvoBossManager", "bossAnimator": {"ref": "animator"}}]
})";

// Three friends at two depths, a pair inside Group and one directly under the level, so a count of
// 3 shows that nested children are found as well.
inline constexpr const char* kLevelOne = R"({
  "name": "Level_01", "components": [{"type": "SimpleLevelManager"}],
  "children": [
    {"name": "Group", "children": [{"components": [{"type": "TestFriend"}]}, {"components": [{"type": "TestFriend"}]}]},
    {"name": "Lone", "position": [1, 0, 40], "components": [{"type": "TestFriend"}]}
  ]
})";

// The player's runManager refers by id to the component on the child object. The type names must
// be registered before this template is loaded.
inline constexpr const char* kRunner = R"({
  "name": "Runner", "components": [{"type": "TestPlayerManager", "runManager": {"ref": "move"}}],
  "children": [{"name": "Movement", "components": [{"type": "TestRunManager", "id": "move"}]}]
})";

// GoogleTest makes a new fixture for each test, so the preferences, the scene and the recorded
// events start empty.
class RunnerFixture : public ::testing::Test {
protected:
    RunnerFixture() {
        engine::Prefs::Use(&prefs);
        // The templates have to be written before they are asked for: the runner's is loaded a few
        // lines below, the arena's and the level's when a run starts.
        assets.Write("Game/ZorvoArena", kArena);
        assets.Write("Levels/Level_01", kLevelOne);
        assets.Write("Test/Runner", kRunner);
        assets.Write("Test/Boss", kBoss);
        manager = scene.CreateGameObject("RunnerManager")->AddComponent<SimpleRunnerManager>();
        manager->playerManagerPrefab = engine::Resources::Load<Player::IPlayerManager>("Test/Runner");
        Record();
    }
    // The body of a destructor runs before the members are destroyed, so Prefs lets go of the
    // store while it still exists.
    ~RunnerFixture() override { engine::Prefs::Use(nullptr); }

    // Every event of the manager goes into `events` under its name.
    void Record() {
        manager->OnStartRun.Add([this] { events.push_back("OnStartRun"); });
        // The results are kept as well as the name, so tests can follow the progress from one
        // report to the next.
        manager->OnRunnerRestultChanged.Add([this](RunnerRestult r, LevelData) {
            events.push_back("OnRunnerRestultChanged");
            changes.push_back(r);
        });
        // The obstacle's id is part of the entry, as in "OnRunnerDamage 4", so Count finds it by
        // the full text with the number.
        manager->OnRunnerDamage.Add([this](int id) { events.push_back("OnRunnerDamage " + std::to_string(id)); });
        manager->OnPlayerCollectCoin.Add([this](Player::IPlayerManager*, CoinManager*) { events.push_back("OnPlayerCollectCoin"); });
        manager->OnDidnotRunToTheFinish.Add(
            [this](Player::IPlayerManager*, RunnerRestult, LevelData) { events.push_back("OnDidnotRunToTheFinish"); });
        manager->OnRunnerRestult.Add([this](RunnerRestult r, LevelData) {
            events.push_back("OnRunnerRestult");
            // OnEnd writes the same field, so this holds the result from the end of the road until
            // the end of the run replaces it.
            final = r;
        });
        manager->OnPlayerFinished.Add([this](RunnerRestult, LevelData) { events.push_back("OnPlayerFinished"); });
        manager->OnBattleResultChanged.Add(
            [this](BattleRestult, RunnerRestult, LevelData) { events.push_back("OnBattleResultChanged"); });
        manager->OnBattlerEnded.Add([this](RunnerRestult, BattleRestult, LevelData) { events.push_back("OnBattlerEnded"); });
        manager->OnEnd.Add([this](RunnerRestult r, LevelData, BattleRestult b) {
            events.push_back("OnEnd");
            final = r;
            endBattle = b;
        });
    }

    // The store data and config are null, which the test runner ignores. The level may be a number
    // that has no template.
    void Start(int level = 1) { manager->StartRunner(nullptr, nullptr, LevelData{0, 0, level}); }
    // Needs a run that was built and not yet removed, since it dereferences the manager's handle.
    // The cast holds because the runner template uses TestPlayerManager.
    TestPlayerManager& Player() { return static_cast<TestPlayerManager&>(*manager->playerManager); }
    // Looked up on each call, because the battle belongs to the arena of the current run and a
    // test may build several runs.
    Battle::ZorvoBattleManager& Battle() {
        return *manager->arenaManager->gameObject()->GetComponentInChildren<Battle::ZorvoBattleManager>();
    }
    // What the battle reports as its fight goes.
    void Report(BattleRestult result) { Battle().OnResultChanged.Invoke(&Player(), result); }

    // Time moves in equal frames: Steps(50, 0.1f) is five seconds for the scene.
    void Steps(int frames, float dt) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    // The runner reaches the end of the road and its crowd gathers.
    void RunToTheBattle() {
        // The order matters: OnEndPath makes the manager call CollectFriends, which stores the
        // callback that the next line calls.
        Player().OnEndPath.Invoke(&Player());
        Player().collected();
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    // Members are destroyed in reverse order, so the scene goes before the temporary assets and
    // the store.
    engine::MemorySettingsStore prefs;
    testing_support::TempAssets assets;
    engine::Scene scene;
    SimpleRunnerManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<RunnerRestult> changes;
    RunnerRestult final;
    BattleRestult endBattle;
};

}  // namespace Duvevidi::Runner::testing
