/*
 * Runs the flow controller together with real record managers and real analytics, to check what a
 * launch stores and which values an event carries. The fixture points the preferences and the
 * journal at one temporary folder, and the tests drive the game through scene steps and UI events.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/core/managers/SimplePlayerProfileManager.h"
#include "game/core/managers/SimpleSettingsManager.h"
#include "game/core/managers/SimpleShowSkinManager.h"
#include "game/core/persistence/SimpleDataManager.h"
#include "tests/game/core/GameManagerFixture.h"
#include "tests/game/services/analytics/AnalyticsWorld.h"

namespace Duvevidi::testing {
namespace {

// The flow controller on the shipped configuration with the real record managers and the real
// analytics manager and services, over a fresh save.
class GameWithAnalytics : public ::testing::Test, public GameWorld {
protected:
    GameWithAnalytics() {
        engine::Resources::Clear();
        // The preferences have to point at the temporary folder before the managers are added, so
        // that whatever they store lands there.
        engine::Prefs::UseDirectory(engine::DataDirectory::Resolve(folder.Path()));
        game->gameConfig = engine::Resources::Load<GameConfig>("Configs/GameConfig");
        engine::GameObject* go = scene.CreateGameObject("Records");
        container->dataManager = go->AddComponent<SimpleDataManager>();
        container->playerProfileManager = go->AddComponent<SimplePlayerProfileManager>();
        container->settingsManager = go->AddComponent<SimpleSettingsManager>();
        container->showSkinManager = go->AddComponent<SimpleShowSkinManager>();
        engine::GameObject* services = scene.CreateGameObject("Analytics");
        auto* real = services->AddComponent<Analytics::DuvevidiAnlyticsManager>();
        // Metrics is the only provider, so Sent reads the complete list of events from one
        // journal.
        real->providers = {services->AddComponent<Plenko::Analytics::MetricsProvider>()};
        game->anlytics = real;
    }
    // The body runs before the members are destroyed, so the preferences let go of the folder
    // while it still exists.
    ~GameWithAnalytics() override {
        engine::Prefs::UseDirectory(std::nullopt);
        engine::Resources::Clear();
    }
    std::vector<Json> Sent() const { return JournalLines(folder.Path(), "metrics.jsonl"); }

    engine::testing::TempFolder folder;
};

TEST_F(GameWithAnalytics, FirstLaunchWhereThePlayerDoesNothingKeepsOnlyWhoThePlayerIs) {
    scene.Step(0.02f);
    scene.Step(0.02f);
    // The record managers are real, so a profile, settings or store record saved without any input
    // would add a key here.
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"UserCreated2", "UserID"}));
}

TEST_F(GameWithAnalytics, NextClickCarriesTheCoinsOfTheLastEventBeforeTheyAreUpdated) {
    StartGame();
    PlayerData& player = *container->playerProfileManager->GetPlayerData();
    player.coins = 40;
    ui->runner.OnRunnerTap.Invoke(LevelData{0, 0, 1});
    // The tap sent level_start with 40 coins in the parameters. Next sends its event first and
    // refreshes the parameters afterwards, so the event still says 40 while the parameters end at
    // 95.
    player.coins = 95;
    ui->runner.OnRunnerNext.Invoke(true);
    const std::vector<Json> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["event"], "level_start");
    EXPECT_EQ(sent[1]["event"], "next_click");
    EXPECT_EQ(sent[1]["values"]["user_coins"], 40);
    EXPECT_EQ(game->anlytics->GetParams().coins, 95);
}

}  // namespace
}  // namespace Duvevidi::testing
