/*
 * Checks what the game manager does when the screens, the runner, the adverts or the tutorial
 * raise an event. A typical test lets the game start, invokes an event by hand, then reads the
 * traces: the shared call log, the player and store records, the recorded saves, the vibrations
 * and the sounds. Comparing log.calls whole pins the order and the absence of other calls, while
 * log.Count looks at one entry only. The log is expected to be empty after StartGame, so those
 * comparisons cover just what the test itself set off. The reward table and the tutorial tests
 * build their own GameWorld, the rest use the fixture's.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameManagerFixture.h"
#include "engine/core/Log.h"

namespace Duvevidi::testing {
namespace {

using Plenko::Ads::AdCompliteType;
using Calls = std::vector<std::string>;

TEST_F(GameManagerFixture, StartsManagersInOrderAndOpensTheStoredLevel) {
    data->startCoins = 150;
    // The stored level has to be in place before the first step, because that step runs the whole
    // start: 7 then shows up in both ui.InitRunnersUI and runner.StartRunner.
    prefs.SetInt("GetLevel", 7);
    scene.Step(0.02f);
    // The whole list is compared, so a manager started earlier, later or twice fails here. The
    // player data is loaded before the UI is given the 150 coins, and the settings are loaded
    // before the screen receives them.
    EXPECT_EQ(log.calls, (Calls{"analytics.Init", "profile.Init", "data.GetPlayerData", "data.GetStoreData",
                                "showSkin.Init", "settings.Init", "data.GetSettingsData", "ui.SetPlayerData 150 force",
                                "ui.InitRunnersUI 7", "runner.StartRunner 7", "screen.SetSettingsData", "ui.Init",
                                "ads.Init false"}));
    EXPECT_EQ(game->gameState, GameState::Runner);
    EXPECT_TRUE(music->isPlaying() && music->loop);
    EXPECT_EQ(data->GetGameConfig(), config.get());
    EXPECT_TRUE(data->savedCoins.empty()) << "a start that changes nothing saves nothing";
}

TEST_F(GameManagerFixture, StartWithMusicOffLeavesItSilent) {
    data->startCoins = 0;
    scene.Step(0.02f);
    Settings().musicIsOn = false;
    // This notice goes straight to the handler, while the later ones travel through the settings
    // panel's event. Three notices are given in all and two settings saves are expected at the
    // end.
    game->OnSettingsDataChanged();
    EXPECT_FALSE(music->isPlaying());
    Settings().musicIsOn = true;
    ui->settings.OnSettingsDataChanged.Invoke();
    EXPECT_TRUE(music->isPlaying()) << "started again after being turned off";
    // Lets the music play on a little, so that a restart would show as a playback time different
    // from the one noted next.
    scene.Step(0.1f);
    const float playedFor = music->time();
    ui->settings.OnSettingsDataChanged.Invoke();
    EXPECT_EQ(music->time(), playedFor) << "turning it on while it plays does not restart it";
    EXPECT_EQ(data->settingsSaves, 2);
}

// Each outcome of a level, what it credits, whether it is saved and whether the coin counter
// is told at once (c = 100, A = 3).
struct RewardCase {
    // Shown through SCOPED_TRACE, so a failure inside the loop names its row.
    const char* name;
    // Raises the outcome on a game that has already started; it gets the world as an argument
    // because each row has its own.
    std::function<void(GameWorld&)> act;
    // Coins expected on top of the 1000 the row starts with.
    int credited;
    // Whether at least one save of the coins happens; the last one must then hold the final
    // balance.
    bool saved;
    // Whether OnPlayerDataUpdated is raised at least once during the act. A row can save without
    // notifying, as the battle rows do.
    bool notified;
};

// Plays one advert from click to result. The battle result is set before the click because the
// reward depends on it, and the click carries no callback of its own. The game's request leaves a
// callback in ads->pending, and calling that ends the video with the given outcome.
void ShowVideo(GameWorld& w, BattleRestult battle, AdCompliteType outcome) {
    w.runner->battle = battle;
    w.ui->runner.OnRunnerAdClicked.Invoke({});
    w.ads->pending(outcome);
}

TEST(GameManagerRewards, EachOutcomeCreditsAndSavesAsTheTableSays) {
    using W = GameWorld;
    // A lost crowd earns the share of the road it ran, cut to whole coins: 0.999 × 100 gives 99. A
    // won battle earns only the part above 1, so x1.3 gives 30 and x1.0 gives 0, yet both are
    // saved. A successful video adds A − 1 = 2 further shares: 2 × 130 = 260 after a win at x1.3,
    // 2 × 100 = 200 after a loss. A battle result that is neither won nor lost changes nothing.
    const std::vector<RewardCase> cases = {
        {"coin picked up", [](W& w) { w.runner->OnPlayerCollectCoin.Invoke(nullptr, nullptr); }, 1, true, true},
        {"crowd lost at 40 %", [](W& w) { w.runner->OnEnd.Invoke(W::RunAt(0.4f), {}, W::Lost()); }, 40, true, false},
        {"crowd lost just short of the end", [](W& w) { w.runner->OnEnd.Invoke(W::RunAt(0.999f), {}, W::Lost()); }, 99, true, false},
        {"road finished", [](W& w) { w.runner->OnEnd.Invoke(W::RunAt(1.0f), {}, W::Won(2)); }, 0, false, false},
        {"battle lost", [](W& w) { w.runner->OnBattleResultChanged.Invoke(W::Lost(), W::RunAt(1), {}); }, 100, true, false},
        {"battle won x1.0", [](W& w) { w.runner->OnBattleResultChanged.Invoke(W::Won(1.0f), W::RunAt(1), {}); }, 0, true, false},
        {"battle won x1.3", [](W& w) { w.runner->OnBattleResultChanged.Invoke(W::Won(1.3f), W::RunAt(1), {}); }, 30, true, false},
        {"battle won x2.5", [](W& w) { w.runner->OnBattleResultChanged.Invoke(W::Won(2.5f), W::RunAt(1), {}); }, 150, true, false},
        {"battle blow", [](W& w) { w.runner->OnBattleResultChanged.Invoke({}, W::RunAt(1), {}); }, 0, false, false},
        {"final run result", [](W& w) { w.runner->OnRunnerRestult.Invoke(W::RunAt(1), {}); }, 0, true, true},
        {"video after a win x1.3", [](W& w) { ShowVideo(w, W::Won(1.3f), AdCompliteType::Success); }, 260, true, false},
        {"video after a loss", [](W& w) { ShowVideo(w, W::Lost(), AdCompliteType::Success); }, 200, true, false},
        {"video skipped", [](W& w) { ShowVideo(w, W::Won(2.0f), AdCompliteType::Skipped); }, 0, false, false},
        {"video failed", [](W& w) { ShowVideo(w, W::Won(2.0f), AdCompliteType::Error); }, 0, false, false},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row keeps coins, saves and subscriptions of one outcome out of
        // the next.
        GameWorld w;
        w.data->startCoins = 1000;
        w.StartGame();
        int notified = 0;
        // Subscribed after the start, so updates sent while the game was starting are not counted.
        w.Player().OnPlayerDataUpdated.Add([&](std::shared_ptr<PlayerData>, bool) { ++notified; });
        c.act(w);
        EXPECT_EQ(w.Player().coins, 1000 + c.credited);
        // Has to be an ASSERT: a row that should have saved but did not must stop here, before
        // back() is called on an empty vector.
        ASSERT_EQ(!w.data->savedCoins.empty(), c.saved);
        if (c.saved) {
            EXPECT_EQ(w.data->savedCoins.back(), 1000 + c.credited);
        }
        EXPECT_EQ(notified > 0, c.notified);
    }
}

// A balance change always has the main UI as a listener here, but the store screen hears of it
// only once it has been opened. The coin is picked up with the store closed, and the second update
// is made with it open.
TEST_F(GameManagerFixture, CoinVibratesAndShowsTheBalanceOnTheOpenStoreScreen) {
    StartGame();
    Settings().vibrationIsOn = false;
    runner->OnPlayerCollectCoin.Invoke(nullptr, nullptr);
    EXPECT_EQ(Vibrations(), (std::vector<long>{20})) << "coins vibrate whatever the switch says";
    EXPECT_EQ(log.Count("ui.SetPlayerData 1 force"), 1);
    EXPECT_EQ(log.Count("store.SetPlayerData 1"), 0) << "no store screen is open";
    ui->runner.OnShopClicked.Invoke();
    Player().coins = 5;
    // Setting coins alone tells nobody; Update is what passes the new balance on. With false the
    // log entry lacks the "force" that the picked-up coin produced.
    Player().Update(false);
    EXPECT_EQ(log.Count("ui.SetPlayerData 5"), 1);
    EXPECT_EQ(log.Count("store.SetPlayerData 5"), 1);
}

// The callback given with the click must hear of skipped and failed videos too, not just of the
// rewarded one; a screen waiting for its answer would otherwise get none.
TEST_F(GameManagerFixture, EndScreenVideoTellsTheScreenEveryOutcome) {
    StartGame();
    std::vector<AdCompliteType> told;
    for (AdCompliteType outcome : {AdCompliteType::Success, AdCompliteType::Skipped, AdCompliteType::Error}) {
        // Each round clicks again, so the pending callback belongs to this round's request. The
        // click is what analytics counts, hence 3 whatever the outcomes were.
        ui->runner.OnRunnerAdClicked.Invoke([&](AdCompliteType t) { told.push_back(t); });
        ads->pending(outcome);
    }
    EXPECT_EQ(told, (std::vector<AdCompliteType>{AdCompliteType::Success, AdCompliteType::Skipped, AdCompliteType::Error}));
    EXPECT_EQ(log.Count("analytics.OnRevardedVideoButtonClicked get_x3_coins"), 3);
}

// Leaving for the store and coming back starts the runner a second time. If the first set of
// subscriptions stayed in place, each event below would be handled twice, and the counts,
// vibrations and coins would show it.
TEST_F(GameManagerFixture, EachRunnerEventIsHandledOnceAfterStoreAndBack) {
    StartGame();
    ui->runner.OnShopClicked.Invoke();
    EXPECT_EQ(game->gameState, GameState::Store);
    ui->store.OnShopBack.Invoke();
    EXPECT_EQ(game->gameState, GameState::Runner);
    EXPECT_EQ(log.calls, (Calls{"runner.RemoveRunner", "ui.Clear", "ui.InitShopUI", "ui.Clear", "ui.InitRunnersUI 1",
                                "runner.StartRunner 1", "screen.SetSettingsData"}));
    // Drops the entries of the round trip, so the counts below cover only the four events that
    // follow.
    log.calls.clear();
    Player().coins = 0;
    runner->OnRunnerDamage.Invoke(4);
    runner->OnBattleResultChanged.Invoke(Won(1.5f), RunAt(1), {});
    runner->OnRunnerRestultChanged.Invoke(RunAt(0.5f), {});
    runner->OnPlayerCollectCoin.Invoke(nullptr, nullptr);
    EXPECT_EQ(Vibrations(), (std::vector<long>{60, 20}));
    // 50 from the battle, (1.5 − 1) × 100, and 1 from the coin. A doubled subscription would give
    // more.
    EXPECT_EQ(Player().coins, 51);
    EXPECT_EQ(log.Count("analytics.OnHitObstacle 4"), 1);
    EXPECT_EQ(log.Count("screen.SetResult"), 1);
    EXPECT_EQ(log.Count("screen.SetBattleResult"), 1);
}

// After OnEnd a late hit or battle result must do nothing, and starting the next level must
// connect the runner again. The same hit is therefore raised twice, once on each side of
// OnRunnerNext, and counted once in total.
TEST_F(GameManagerFixture, EndOfRunDropsTheRunSubscriptionsUntilTheNextLevel) {
    StartGame();
    runner->OnEnd.Invoke(RunAt(1), {}, Won(2));
    runner->OnRunnerDamage.Invoke(3);
    runner->OnBattleResultChanged.Invoke(Won(2), RunAt(1), {});
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(log.Count("analytics.OnHitObstacle 3"), 0);
    // Moves from level 1 to 2: the new number is stored, the runner is started with it and its
    // events are heard again.
    ui->runner.OnRunnerNext.Invoke(true);
    EXPECT_EQ(prefs.GetInt("GetLevel"), 2);
    EXPECT_EQ(log.Count("runner.StartRunner 2"), 1);
    EXPECT_EQ(log.Count("analytics.OnNextButtonClick"), 1);
    runner->OnRunnerDamage.Invoke(3);
    EXPECT_EQ(log.Count("analytics.OnHitObstacle 3"), 1);
}

TEST_F(GameManagerFixture, ObstacleHitFollowsTheVibrationAndSoundSwitches) {
    StartGame();
    runner->OnRunnerDamage.Invoke(9);
    EXPECT_EQ(Vibrations(), (std::vector<long>{60}));
    EXPECT_TRUE(Hit()->isPlaying());
    // One more frame with the hit sound going: the coin sound must follow the hit, not overlap it.
    scene.Step(0.02f);  // the hit sound is still playing: the coins wait
    EXPECT_FALSE(CoinsDrop()->isPlaying());
    // Stopping the source by hand ends the wait without stepping through the length of the clip.
    Hit()->Stop();
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_TRUE(CoinsDrop()->isPlaying());
    // Silences the first hit's sounds before the second one is raised with both switches off.
    CoinsDrop()->Stop();

    Settings().vibrationIsOn = false;
    Settings().soundIsOn = false;
    runner->OnRunnerDamage.Invoke(9);
    // Still the one vibration from the first hit. Analytics ignores the switches, so its count
    // does go up to 2.
    EXPECT_EQ(Vibrations().size(), 1u);
    EXPECT_FALSE(Hit()->isPlaying());
    EXPECT_EQ(log.Count("analytics.OnHitObstacle 9"), 2);
}

// A win moves a worn boss skin on to the next one and saves the store record. The index runs 0, 1,
// 0, since there are two boss skins, and a save is counted for each move.
TEST_F(GameManagerFixture, BattleWonAdvancesTheBossSkinAndWraps) {
    StartGame();
    StoreRecord().isBoss = true;
    StoreRecord().bossIndex = 0;
    runner->OnBattleResultChanged.Invoke(Won(1.2f), RunAt(1), {});
    EXPECT_EQ(StoreRecord().bossIndex, 1);
    EXPECT_EQ(data->storeSaves, 1);
    // Called on the manager itself, so this second win does not depend on the runner's event still
    // being connected.
    game->OnBattleResultChanged(Won(1.2f), RunAt(1), {});
    EXPECT_EQ(StoreRecord().bossIndex, 0) << "two boss skins: back to the first";
    StoreRecord().isBoss = false;
    game->OnBattleResultChanged(Won(1.2f), RunAt(1), {});
    EXPECT_EQ(data->storeSaves, 2) << "a regular skin leaves the store record alone";
}

TEST_F(GameManagerFixture, LevelEndsReachAnalyticsWithTheirParameters) {
    StartGame();
    Player().coins = 77;
    // The last of the three values, 5, is the level number analytics must report; 12 and 0 differ
    // from it so that a mix-up would show.
    ui->runner.OnRunnerTap.Invoke(LevelData{12, 0, 5});
    RunnerRestult run = RunAt(0.57f);
    run.runTime = 31;
    run.cFriends = 9;
    run.sFriends = 4;
    runner->OnBattlerEnded.Invoke(run, Won(1.4f), LevelData{12, 0, 5});
    runner->OnDidnotRunToTheFinish.Invoke(nullptr, run, LevelData{12, 0, 5});
    // Stops the test before the entries are indexed. They arrive in the order of the calls: the
    // tap, the finished battle, the failed run.
    ASSERT_EQ(analytics->sent.size(), 3u);
    EXPECT_EQ(analytics->sent[0].levelNumber, 5);
    EXPECT_EQ(analytics->sent[0].coins, 77);
    const Analytics::DuvevidiParams& finish = analytics->sent[1];
    EXPECT_EQ(finish.levelTime, 31);
    // 0.57 of the road is reported as 50, neither as 57 nor rounded up to 60.
    EXPECT_FLOAT_EQ(finish.roadValue, 50.0f);
    EXPECT_EQ(finish.collectedFriends, 9);
    EXPECT_EQ(finish.savedFriends, 4);
    EXPECT_FLOAT_EQ(finish.multiplier, 1.4f);
    EXPECT_EQ(log.Count("runner.TapRunner"), 1);
    EXPECT_EQ(log.Count("screen.CloseBattlerUI"), 1);
    EXPECT_EQ(log.Count("analytics.OnLevelFail"), 1);
}

// A choice made in the store and one made on the runner panel both write and save the record, but
// only the second recolours the runner at once. Choosing a skin leaves isBoss and bossIndex as
// they were.
TEST_F(GameManagerFixture, SkinChoicesAreStoredAndTheRunnerRecoloured) {
    StartGame();
    StoreRecord().isBoss = true;
    StoreRecord().bossIndex = 1;
    StoreRecord().items = {0, 1, 4};
    StoreRecord().colors = {0, 3, 5};
    // The arguments are skin, colour and item, in that order. Colour 5 and item 1 are both on the
    // unlocked lists set above; a locked one would be refused.
    ui->store.OnSkinChoosed.Invoke(SkinParameters(2, 5, 1));
    EXPECT_EQ(StoreRecord().skinIndex, 2);
    EXPECT_EQ(StoreRecord().colorIndex, 5);
    EXPECT_EQ(StoreRecord().itemIndex, 1);
    EXPECT_TRUE(StoreRecord().isBoss);
    EXPECT_EQ(StoreRecord().bossIndex, 1);
    EXPECT_EQ(log.Count("runner.SetColor"), 0);
    // Created only now, so just the warning from the runner panel's choice is counted.
    engine::LogCapture capture;
    ui->runner.OnSkinChoosed.Invoke(SkinParameters(0, 3, 4));
    EXPECT_EQ(StoreRecord().colorIndex, 3);
    EXPECT_EQ(log.Count("runner.SetColor"), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "GetRunnerActions OnSkinChoosed 4"), 1);
    EXPECT_EQ(data->storeSaves, 2);
}

// Whoever asks, a worn item or colour the record has not unlocked is never worn. Only what
// changes is checked: a record that already holds an odd value still takes other changes.
TEST_F(GameManagerFixture, AChoiceOfALockedItemOrColourIsRefusedWithAWarning) {
    struct Case {
        const char* name;
        // Picks the event to raise: the store's when true, the runner panel's otherwise.
        bool fromStore;
        SkinParameters choice;
        // A choice is taken or refused as a whole; a refused one leaves item and colour at 0 and
        // saves nothing.
        bool taken;
    };
    // Item −1 is accepted although it is on no list, as it means wearing nothing. In the last row
    // item 9 is locked but already worn, so only the change from colour 0 to 3 is checked, and 3
    // is unlocked.
    const std::vector<Case> cases = {
        {"a locked item in the store", true, SkinParameters(0, 0, 2), false},
        {"a locked colour in the store", true, SkinParameters(0, 4, 0), false},
        {"a locked colour from the colour button", false, SkinParameters(0, 4, 0), false},
        {"an unlocked item", true, SkinParameters(0, 0, 5), true},
        {"no item at all", true, SkinParameters(0, 0, -1), true},
        {"a colour change beside an odd item already worn", false, SkinParameters(0, 3, 9), true},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord().items = {0, 5};
        StoreRecord().colors = {0, 3};
        StoreRecord().colorIndex = 0;
        // Gives the last row its odd item 9 beforehand; every other row starts from item 0.
        StoreRecord().itemIndex = c.choice.itemIndex == 9 ? 9 : 0;
        // All rows share one world and the save count keeps growing, so each row compares against
        // its own starting value.
        const int saves = data->storeSaves;
        log.calls.clear();
        engine::LogCapture capture;
        (c.fromStore ? ui->store.OnSkinChoosed : ui->runner.OnSkinChoosed).Invoke(c.choice);
        EXPECT_EQ(StoreRecord().itemIndex, c.taken ? c.choice.itemIndex : 0);
        EXPECT_EQ(StoreRecord().colorIndex, c.taken ? c.choice.colorIndex : 0);
        EXPECT_EQ(data->storeSaves - saves, c.taken ? 1 : 0);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "skin choice refused"), c.taken ? 0 : 1);
        // Only the runner panel's choice recolours the runner, and a refused one must not.
        if (!c.fromStore) {
            EXPECT_EQ(log.Count("runner.SetColor"), c.taken ? 1 : 0);
        }
    }
}

// The room is opened with no record to show, which the UI logs as "empty". Going back starts the
// runner again; the count of 1 is that start, since the log was empty after StartGame.
TEST_F(GameManagerFixture, SkinRoomOpensWithoutARecordAndLeadsBack) {
    StartGame();
    ui->runner.OnShowSkinClicked.Invoke();
    EXPECT_EQ(game->gameState, GameState::ShowSkin);
    EXPECT_EQ(log.Count("ui.InitShowSkinUI empty"), 1);
    ui->showSkin.OnShowSkinBack.Invoke();
    EXPECT_EQ(game->gameState, GameState::Runner);
    EXPECT_EQ(log.Count("runner.StartRunner 1"), 1);
}

TEST_F(GameManagerFixture, ContinueAndPrivacyPolicy) {
    StartGame();
    ui->runner.OnRunnerContinue.Invoke();
    // The UI is told to continue before the runner is, and neither the level nor the panel is set
    // up anew.
    EXPECT_EQ(log.calls, (Calls{"ui.ContinueRunnersUI", "runner.ContinueRunner"}));
    ui->settings.OnPrivacyPolicyClicked.Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://duvevidi.example/privacy"}));
}

TEST(GameManagerTutorial, AllGroupsDoneHidesTheTutorialAndListensToNothing) {
    GameWorld w;
    // There are two groups, 0 and 1, so a stored index of 2 means that none is left.
    w.data->storedTutorial->groupIndex = 2;
    w.StartGame();
    // The tutorial waits for the splash to end; this callback is how the UI reports it.
    w.ui->splashDone();
    EXPECT_EQ(w.log.calls, (Calls{"tutorial.Hide"}));
    EXPECT_FALSE(w.tutorials->OnStateComplited.HasSubscribers());
    EXPECT_FALSE(w.tutorials->OnGroupComplited.HasSubscribers());
}

TEST(GameManagerTutorial, ProgressIsSavedAndTheNextGroupStarted) {
    GameWorld w;
    w.StartGame();
    w.ui->splashDone();
    EXPECT_EQ(w.log.calls, (Calls{"tutorial.Init 0", "tutorial.StartState"})) << "the stored group starts";
    // A second subscription would save each step twice and turn the list {0} checked below into
    // {0, 0}.
    w.ui->splashDone();  // told twice, still listening once
    w.log.calls.clear();
    auto progress = std::make_shared<TutorialStateData>();
    progress->tutorialIndices = {0};
    w.tutorials->OnStateComplited.Invoke(progress);
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0}));
    // Finishing group 0 saves index 1 and starts that group. Finishing group 1 saves 2, which is
    // past the last group, so the tutorial is hidden and its events are let go.
    w.tutorials->OnGroupComplited.Invoke(progress);
    EXPECT_EQ(w.log.calls, (Calls{"tutorial.Init 1", "tutorial.StartState"}));
    auto second = std::make_shared<TutorialStateData>();
    second->groupIndex = 1;
    w.tutorials->OnGroupComplited.Invoke(second);
    EXPECT_EQ(w.log.calls.back(), "tutorial.Hide");
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(w.tutorials->OnStateComplited.HasSubscribers());
}

TEST_F(GameManagerFixture, AdvertEventsReachAnalytics) {
    StartGame();
    ads->OnRewardedClicked.Invoke();
    ads->OnRewardedEnded.Invoke();
    ads->OnRewardedVideoAvailabilityChangedEvent.Invoke(true);
    // Each advert event is passed on exactly once and in the order raised, and causes no other
    // logged call.
    EXPECT_EQ(log.calls, (Calls{"analytics.OnRewardedClicked", "analytics.OnRewardedEnded", "analytics.Availability true"}));
}

}  // namespace
}  // namespace Duvevidi::testing
