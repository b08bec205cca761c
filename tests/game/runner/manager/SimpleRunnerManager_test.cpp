/*
 * Drives the runner manager through whole runs, with test doubles in place of player and
 * obstacles. A test starts a level, taps to run, then raises the player's events or reports battle
 * results by hand and compares the manager's own events, in order, with what it expects. Time
 * moves only through Steps, so delays are measured by counting frames of 0.1 seconds. Tests that
 * break an asset overwrite it, clear the resource cache and only then start.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner::testing {

ENGINE_REGISTER_TYPE(TestRunManager, "TestRunManager")
ENGINE_REGISTER_TYPE(TestPlayerManager, "TestPlayerManager")
ENGINE_REGISTER_TYPE(TestFriend, "TestFriend")
ENGINE_REGISTER_TYPE(TestObstacle, "TestObstacle")

namespace {

using Events = std::vector<std::string>;

TEST_F(RunnerFixture, BuildsTheRunWithTheLevelsFriendsCounted) {
    Steps(10, 0.1f);
    EXPECT_FLOAT_EQ(manager->runTime, 0.0f) << "time counts only once a level is built";
    engine::LogCapture log;
    Start(1);
    EXPECT_EQ(events, (Events{"OnStartRun", "OnRunnerRestultChanged"}));
    EXPECT_TRUE(log.Contains("StartRunner 1"));
    EXPECT_EQ(manager->levelData.friends, 3);
    // The player must get the counted number too, so counting comes before the player is
    // initialized.
    EXPECT_EQ(Player().initLevel.friends, 3);
    EXPECT_EQ(Player().initLevel.number, 1);
    EXPECT_FLOAT_EQ(manager->runDistance, 200.0f);
    EXPECT_TRUE(manager->enabled());
}

TEST_F(RunnerFixture, AMissingLevelWarnsAndPlaysLevelOne) {
    engine::LogCapture log;
    Start(5);
    EXPECT_TRUE(log.Contains("Levels/Level_05")) << "the warning names the path";
    EXPECT_EQ(manager->levelData.friends, 3);
    // Only the content falls back to level one, seen in its 3 friends; the run keeps the number
    // that was asked for.
    EXPECT_EQ(manager->levelData.number, 5);
    ASSERT_TRUE(manager->playerManager);
}

TEST_F(RunnerFixture, WithNoLevelOneEitherTheRunIsBuiltEmpty) {
    assets.Write("Levels/Level_01", "{ not json");
    engine::Resources::Clear();
    // Loaded again after the clear because this run, unlike the one without an arena, gets as far
    // as building the player.
    manager->playerManagerPrefab = engine::Resources::Load<Player::IPlayerManager>("Test/Runner");
    Start(3);
    EXPECT_EQ(manager->levelData.friends, 0);
    EXPECT_TRUE(manager->playerManager);
}

TEST_F(RunnerFixture, AMissingArenaBuildsNoRun) {
    assets.Write("Game/ZorvoArena", "[]");
    engine::Resources::Clear();
    engine::LogCapture log;
    Start(1);
    EXPECT_TRUE(log.Contains("Game/ZorvoArena"));
    EXPECT_FALSE(manager->playerManager);
    // Removing must also cope with a start that stopped before there was a player.
    manager->RemoveRunner();
}

TEST_F(RunnerFixture, AWonRunRaisesItsEventsInOrder) {
    Start(1);
    manager->TapRunner();
    auto& player = Player();
    player.RunTo(10);
    player.OnCollectFriend.Invoke(&player, nullptr);
    player.OnCollectCoin.Invoke(&player, nullptr);
    TestObstacle* saw = player.gameObject()->AddComponent<TestObstacle>();
    saw->obstacleId = 4;
    player.OnHitObstacle.Invoke(&player, saw, nullptr);
    // Damage is reported from the obstacle alone, so a null friend still gives the same event with
    // id 4.
    player.OnFriendHitObstacle.Invoke(nullptr, saw, nullptr);
    player.OnLostFriend.Invoke(&player, nullptr);
    RunToTheBattle();
    // The first report is undecided and only raises a change. The second one is a win, so it also
    // ends the battle and the run.
    Report({false, false, 1.0f, 0.5f, 0.0f});
    Report({true, false, 1.0f, 0.0f, 2.4f});
    EXPECT_EQ(events, (Events{"OnStartRun", "OnRunnerRestultChanged", "OnRunnerRestultChanged",
                              "OnRunnerRestultChanged", "OnPlayerCollectCoin", "OnRunnerDamage 4", "OnRunnerDamage 4",
                              "OnRunnerRestultChanged", "OnRunnerRestultChanged", "OnRunnerRestult", "OnPlayerFinished",
                              "OnBattleResultChanged", "OnBattleResultChanged", "OnBattlerEnded", "OnEnd"}));
    EXPECT_EQ(player.calls, (Events{"Init", "StartRun", "StopRun", "OnFinished", "CollectFriends", "Prepate"}));
    EXPECT_EQ(Battle().playerManager.get(), &player) << "the battle has begun";
    EXPECT_EQ(Battle().runnerRestult.cFriends, 1);
    EXPECT_TRUE(final.isWin);
    // Losing the friend does not lower this count; it holds all that were ever collected.
    EXPECT_EQ(final.cFriends, 1);
    EXPECT_FLOAT_EQ(final.runValue01, 1.0f);
    EXPECT_FLOAT_EQ(endBattle.multiplier, 2.4f);
    EXPECT_EQ(player.transform()->position(), manager->arenaManager->GetPlayerEndPivot()->position())
        << "the arena takes the gathered runner";
    EXPECT_FALSE(manager->enabled()) << "time stops once the crowd has gathered";

    const auto before = events.size();
    player.RunTo(150);
    player.OnCollectFriend.Invoke(&player, nullptr);
    EXPECT_EQ(events.size(), before) << "nothing of the runner is heard after the run";
}

TEST_F(RunnerFixture, ProgressIsReportedInStepsAboveAHundredth) {
    Start(1);
    manager->TapRunner();
    // Start has already reported once, so the list is emptied to hold progress only.
    changes.clear();
    std::vector<int> reportedFrames;
    for (int frame = 1; frame <= 12; ++frame) {
        const auto before = changes.size();
        Player().RunTo(static_cast<float>(frame));  // half a hundredth of the road per frame
        if (changes.size() > before) reportedFrames.push_back(frame);
    }
    // On the 200 unit road a frame adds 0.005. Frame 2 is at 0.01, which is not above a hundredth,
    // so frame 3 reports at 0.015 and counting goes on from there.
    EXPECT_EQ(reportedFrames, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_FLOAT_EQ(changes.back().runValue01, 0.06f);
}

TEST_F(RunnerFixture, FriendCountsNeverGoBelowZero) {
    Start(1);
    manager->TapRunner();
    auto& player = Player();
    // Lost before one was collected: the count must stay at 0 rather than go to -1.
    player.OnLostFriend.Invoke(&player, nullptr);
    player.OnCollectFriend.Invoke(&player, nullptr);
    player.OnLostFriend.Invoke(&player, nullptr);
    player.OnLostFriend.Invoke(&player, nullptr);
    EXPECT_EQ(manager->runnerResults.sFriends, 0);
    EXPECT_EQ(manager->runnerResults.cFriends, 1);
}

TEST_F(RunnerFixture, ALossOnTheRoadEndsAfterAQuarterAndFourSeconds) {
    Start(1);
    manager->TapRunner();
    Player().OnDidnotRunToTheFinish.Invoke(&Player());
    EXPECT_EQ(Count("OnDidnotRunToTheFinish"), 1) << "both handlers run though the first removes the second";
    EXPECT_EQ(Player().calls.back(), "StopRun");
    // The quarter second falls between 0.2, where nothing may have come yet, and 0.3. The four
    // seconds after it are bracketed likewise by 3.9 and 4.1.
    Steps(2, 0.1f);
    EXPECT_EQ(Count("OnRunnerRestult"), 0);
    Steps(1, 0.1f);
    EXPECT_EQ(Count("OnRunnerRestult"), 1);
    Steps(39, 0.1f);
    EXPECT_EQ(Count("OnEnd"), 0);
    Steps(2, 0.1f);
    EXPECT_EQ(Count("OnEnd"), 1);
    EXPECT_FALSE(final.isWin);
    EXPECT_TRUE(endBattle.isLost);
    EXPECT_FLOAT_EQ(endBattle.multiplier, 1.0f);
    EXPECT_EQ(manager->GetPassedLevelsCount(), 0) << "a loss on the road passes no level";
    EXPECT_FALSE(manager->enabled());
}

TEST_F(RunnerFixture, RemovingTheRunnerAfterALossStopsWhatIsLeft) {
    struct Case {
        float removeAfter;
        int resultsSeen;
    };
    // The first case removes the runner inside the quarter second, so not even the result arrives.
    // The second removes it after the result but before the end.
    for (const Case c : {Case{0.1f, 0}, Case{1.0f, 1}}) {
        events.clear();
        Start(1);
        manager->TapRunner();
        Player().OnDidnotRunToTheFinish.Invoke(&Player());
        // The added half rounds to the nearest frame, so a quotient just under 10 still gives 10
        // steps.
        Steps(static_cast<int>(c.removeAfter / 0.1f + 0.5f), 0.1f);
        manager->RemoveRunner();
        // Six seconds outlast both delays, so anything still pending would show up.
        Steps(60, 0.1f);
        EXPECT_EQ(Count("OnRunnerRestult"), c.resultsSeen) << "removed after " << c.removeAfter;
        EXPECT_EQ(Count("OnEnd"), 0) << "removed after " << c.removeAfter;
        EXPECT_FALSE(manager->playerManager);
        EXPECT_FALSE(manager->arenaManager);
        manager->RemoveRunner();  // already gone: nothing left to do
    }
}

TEST_F(RunnerFixture, ReachingTheEndPassesALevelEvenWhenTheBattleIsLost) {
    prefs.SetInt("PassedLevelsCount", 6);
    // Level 1 is played with 6 levels already passed. The count goes to 7, so it grows by one per
    // finish and does not follow the level's number.
    Start(1);
    manager->TapRunner();
    RunToTheBattle();
    EXPECT_EQ(prefs.GetInt("PassedLevelsCount", 0), 7) << "stored at once";
    EXPECT_EQ(final.level, 7);
    Report({false, false, 0.0f, 0.4f, 0.0f});
    Report({false, true, 0.0f, 0.4f, 0.0f});
    EXPECT_EQ(Player().stopResults.size(), 2u);
    Steps(50, 0.1f);
    EXPECT_EQ(Count("OnBattleResultChanged"), 2);
    EXPECT_EQ(Count("OnEnd"), 1);
    EXPECT_EQ(Count("OnBattlerEnded"), 0);
    EXPECT_FLOAT_EQ(endBattle.enemyHealt01, 1.0f) << "a lost battle ends with the empty result";
    EXPECT_EQ(final.level, 7);
    EXPECT_EQ(manager->GetPassedLevelsCount(), 7);
}

TEST_F(RunnerFixture, RunTimeIsReportedInWholeSeconds) {
    Start(1);
    manager->TapRunner();
    Steps(129, 0.1f);
    Player().OnEndPath.Invoke(&Player());
    EXPECT_NEAR(manager->runTime, 12.9f, 1e-3f);
    // 129 frames make 12.9 seconds; the fraction is dropped, as rounding would give 13.
    EXPECT_EQ(final.runTime, 12);
}

TEST_F(RunnerFixture, ContinuingCountsTimeAgainAndLetsTheRunnerGoOn) {
    Start(1);
    // Switched off by hand, so that the check after ContinueRunner shows it was the call that
    // switched it on.
    manager->enabled(false);
    manager->ContinueRunner();
    EXPECT_TRUE(manager->enabled());
    EXPECT_EQ(Player().calls.back(), "Continue");
}

}  // namespace
}  // namespace Duvevidi::Runner::testing
