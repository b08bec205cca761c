// The whole game played in-process through the pointer, read back from its trace and its save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/support/ScriptedPlay.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/obstacles/IObstacle.h"
#include "game/ui/SimpleRunnerMainUI.h"
#include "support/SaveFileAlone.h"
#include "support/TempFolder.h"

namespace app::testing {
namespace {

constexpr int kSecond = 60;  // frames

constexpr const char* kRunTutorialDone = R"({"groupIndex":0,"tutorialIndices":[0]})";

// A save whose run tutorial is done, so the start screen's buttons can be pressed at once.
std::filesystem::path SaveWithRunTutorialDone(const std::filesystem::path& folder, bool done) {
    const std::filesystem::path save = folder / "save";
    std::filesystem::create_directories(save);
    if (done) engine::SqliteSettingsStore::Open(save)->SetString("TutorialState", kRunTutorialDone);
    return save;
}

class PlayedGame : public ::testing::Test {
public:
    PlayedGame() : PlayedGame(true) {}
    explicit PlayedGame(bool runTutorialDone) : play({SaveWithRunTutorialDone(folder.Path(), runTutorialDone)}) {}

    void SetUp() override {
        ASSERT_TRUE(play.started());
        game = play.scene().FindObjectOfType<Duvevidi::GameManager>();
        ASSERT_NE(game, nullptr);
        play.Frames(2 * kSecond);  // the splash
    }

    const Duvevidi::RunConfig& Run() const { return *game->gameConfig->GetRunConfig(); }
    int StartCoins() const { return game->gameConfig->GetPlayerProfileConfig()->GetStartCoins(); }
    std::string Stored(const char* key) { return play.session().store().GetString(key, "(absent)"); }

    static std::string Coins(int coins) { return "{\"coins\":" + std::to_string(coins) + "}"; }

    // The lines of `kind` written since line `from`.
    std::vector<TraceLine> Since(std::size_t from, const std::string& kind) const {
        std::vector<TraceLine> out;
        for (std::size_t i = from; i < play.text().size(); ++i) {
            TraceLine line = TraceLine::parse(play.text()[i]);
            if (line["kind"] == kind) out.push_back(std::move(line));
        }
        return out;
    }

    std::vector<TraceLine> RunnerEvents(const std::string& name) const {
        std::vector<TraceLine> out;
        for (auto& line : play.Lines("runner"))
            if (line["event"] == name) out.push_back(line);
        return out;
    }

    // A finger on the start screen, kept down and steered so the runner heads for `x` on the road,
    // until `screen` comes up.
    bool RunTowards(float x, const std::string& screen, int limit) {
        if (!play.PressObject("Tap Area")) return false;
        auto* runner = play.scene().FindObjectOfType<Duvevidi::Runner::IRunManager>();
        if (!runner) return false;
        std::size_t seen = play.text().size();
        for (int frame = 0; frame < limit; ++frame) {
            const float off = x - runner->transform()->position().x;
            play.DragBy({std::clamp(off * 40.0f, -12.0f, 12.0f), 0}, 1);
            for (; seen < play.text().size(); ++seen) {
                TraceLine line = TraceLine::parse(play.text()[seen]);
                if (line["kind"] == "ui" && line["screen"] == screen && line["shown"] == true) return true;
            }
        }
        return false;
    }

    // Down the lane at `x` until the battle or the lose screen comes up.
    bool RunTowardsScreen(float x, int limit) {
        if (!play.PressObject("Tap Area")) return false;
        auto* runner = play.scene().FindObjectOfType<Duvevidi::Runner::IRunManager>();
        if (!runner) return false;
        return play.Until([&] {
            if (play.InView("battle") || play.InView("lose")) return true;
            const float off = x - runner->transform()->position().x;
            play.DragBy({std::clamp(off * 40.0f, -12.0f, 12.0f), 0}, 1);
            return false;
        }, limit);
    }

    engine::testing::TempFolder folder;
    ScriptedPlay play;
    Duvevidi::GameManager* game = nullptr;
};

// The obstacle nearest the start of the road, as the level laid it out.
Duvevidi::Runner::IObstacle* FirstObstacle(engine::Scene& scene) {
    Duvevidi::Runner::IObstacle* first = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (auto* obstacle : scene.FindObjectsOfType<Duvevidi::Runner::IObstacle>()) {
        const float z = obstacle->transform()->position().z;
        if (z < nearest) nearest = z, first = obstacle;
    }
    return first;
}

TEST_F(PlayedGame, ALevelLostOnPurposeEndsOnTheLoseScreenWithTheRoadsReward) {
    auto* obstacle = FirstObstacle(play.scene());
    ASSERT_NE(obstacle, nullptr);
    ASSERT_TRUE(RunTowards(obstacle->transform()->position().x, "lose", 60 * kSecond))
        << "the runner never met the obstacle";
    play.Release();

    auto lost = RunnerEvents("OnDidnotRunToTheFinish");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]["args"][1]["cFriends"], 0) << "the crowd was empty when the runner fell";
    ASSERT_EQ(RunnerEvents("OnEnd").size(), 1u);
    const TraceLine end = RunnerEvents("OnEnd")[0];
    EXPECT_EQ(end["args"][2]["isLost"], true);
    EXPECT_EQ(RunnerEvents("OnRunnerDamage").size(), 1u);

    // The lose screen shows, and the save holds, the covered road's share of the level's coins.
    const float road = end["args"][0]["runValue01"].get<float>();
    EXPECT_GT(road, 0.0f);
    EXPECT_LT(road, 1.0f);
    const int reward = static_cast<int>(road * static_cast<float>(Run().GetCoinsForLevel()));
    auto* panel = dynamic_cast<Duvevidi::UI::SimpleRunnerMainUI*>(game->container->mainUI->GetRunnerUI());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->loseCoinsText->text, "+ " + std::to_string(reward));
    const int picked = static_cast<int>(RunnerEvents("OnPlayerCollectCoin").size());
    EXPECT_EQ(Stored("PlayerData"), Coins(StartCoins() + picked + reward));

    // Continue on the lose screen leads to the same level again, from its start screen.
    ASSERT_TRUE(play.TapObject("Continue Button"));
    EXPECT_TRUE(play.UntilScreen("start", true, 10 * kSecond));
    EXPECT_EQ(play.Lines("result").back()["win"], false);
}

// A level's end checkpoints the save: once it has ended, the level's coins are in the database
// file itself, where a power cut cannot take them; before, the saves were in its log alone.
TEST_F(PlayedGame, ALevelsEndPutsItsSavesIntoTheDatabaseFile) {
    const auto file = folder.Path() / "save" / engine::SqliteSettingsStore::kFileName;
    EXPECT_EQ(engine::testing::InFileAlone(file, "PlayerData"), std::nullopt);
    auto* obstacle = FirstObstacle(play.scene());
    ASSERT_NE(obstacle, nullptr);
    ASSERT_TRUE(RunTowards(obstacle->transform()->position().x, "lose", 60 * kSecond));
    play.Release();
    ASSERT_TRUE(play.Until([&] { return !RunnerEvents("OnEnd").empty(); }, 10 * kSecond));
    EXPECT_EQ(engine::testing::InFileAlone(file, "PlayerData"), Stored("PlayerData"));
}

// Plays the open level to its end screen: down a lane of the road to the finish, then taps
// through the battle. Tries the next lane after a fall (continue replays the level). False when
// no lane leads to the finish.
bool PlayToTheFinish(PlayedGame& test, ScriptedPlay& play) {
    for (float lane : {1.8f, -1.8f, 0.0f}) {
        if (!test.RunTowardsScreen(lane, 60 * kSecond)) return false;
        play.Release();
        if (play.InView("lose") && !play.InView("battle")) {
            if (!play.TapObject("Continue Button") || !play.UntilScreen("start", true, 10 * kSecond)) return false;
            continue;
        }
        return play.Until([&] {
            if (play.InView("finish") || play.InView("lose")) return true;
            play.Tap({270, 300});
            return false;
        }, 60 * kSecond);
    }
    return false;
}

// The same event sent twice shows as two analytics lines of one frame with the same parameters.
int Doubles(const std::vector<TraceLine>& analytics) {
    int doubles = 0;
    for (std::size_t i = 1; i < analytics.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (analytics[j] == analytics[i]) ++doubles;
    return doubles;
}

int Named(const std::vector<TraceLine>& analytics, const std::string& name) {
    return static_cast<int>(std::count_if(analytics.begin(), analytics.end(), [&](const TraceLine& l) { return l["name"] == name; }));
}

// Twice, so subscriptions made again for the second store screen would show as doubles.
TEST_F(PlayedGame, TheStoreFromTheStartScreenAndBackPaysEachVideoOnceAndSendsEachEventOnce) {
    const int videoReward = game->gameConfig->GetStoreConfig()->GetItemAssetsConfig()->GetCoinsForWatchAd();
    ASSERT_GT(videoReward, 0);
    int coins = StartCoins();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const std::size_t from = play.text().size();
        ASSERT_TRUE(play.TapObject("Shop Button"));
        ASSERT_TRUE(play.UntilScreen("store", true, kSecond));
        ASSERT_TRUE(play.TapObject("Video Button"));
        play.Frames(10 * kSecond);  // the video and its end card, which closes it
        coins += videoReward;
        EXPECT_EQ(Stored("PlayerData"), Coins(coins));
        ASSERT_TRUE(play.TapObject("Back Button"));
        ASSERT_TRUE(play.UntilScreen("start", true, kSecond));

        std::vector<std::string> states;
        for (auto& l : Since(from, "state")) states.push_back(l["gameState"]);
        EXPECT_EQ(states, (std::vector<std::string>{"Start", "Store", "Runner"}));
        const auto analytics = Since(from, "analytics");
        EXPECT_EQ(Named(analytics, "video_button_cliked"), 1);
        EXPECT_EQ(Named(analytics, "rewarded_ended"), 1);
        std::vector<TraceLine> ui = Since(from, "ui");
        EXPECT_EQ(std::count_if(ui.begin(), ui.end(), [](auto& l) { return l["screen"] == "store"; }), 2)
            << "shown once, hidden once";
    }
    EXPECT_EQ(Doubles(play.Lines("analytics")), 0);
    EXPECT_EQ(Doubles(play.Lines("store")), 0) << "a record saved twice for one change";
}

// The records the game keeps, in their stored text, after a session that changes each one.
TEST_F(PlayedGame, KeepsItsRecordsInTheirStoredForms) {
    EXPECT_EQ(Stored("PlayerData"), "(absent)") << "a default record is not written";
    ASSERT_TRUE(play.TapObject("Settings Button"));
    ASSERT_TRUE(play.UntilScreen("settings", true, kSecond));
    ASSERT_TRUE(play.TapObject("Vibration/Switch"));
    play.Frames(kSecond);
    EXPECT_EQ(Stored("SettingsKey"), R"({"vibrationIsOn":false,"soundIsOn":true,"musicIsOn":true})");

    // Into the store: a video's coins, then a paid unlock of a worn item.
    ASSERT_TRUE(play.TapObject("Close Button"));
    ASSERT_TRUE(play.TapObject("Shop Button"));
    ASSERT_TRUE(play.UntilScreen("store", true, kSecond));
    ASSERT_TRUE(play.TapObject("Video Button"));
    play.Frames(10 * kSecond);
    ASSERT_TRUE(play.TapObject("Unlock Button"));
    play.Frames(3 * kSecond);
    const auto* items = game->gameConfig->GetStoreConfig()->GetItemAssetsConfig();
    const int price = items->unlockPrices.at(1);
    EXPECT_EQ(Stored("PlayerData"), Coins(StartCoins() + items->GetCoinsForWatchAd() - price));
    EXPECT_THAT(Stored("StoreData"),
                ::testing::MatchesRegex(R"(\{"skinIndex":0,"isBoss":false,"bossIndex":0,"colorIndex":0,"itemIndex":0,)"
                                        R"("items":\[0,[1-9]\],"colors":\[0\]\})"));
    EXPECT_EQ(Stored("TutorialState"), kRunTutorialDone) << "no tutorial step was done since";
}

class FirstLaunch : public PlayedGame {
public:
    FirstLaunch() : PlayedGame(false) {}
};

// A first launch: the run tutorial lifts the tap area until the first press starts the run; then
// no tutorial until the end screen of the run the video tutorial is for, where it dims the screen
// and points at the shown end screen's video button. A won level's video leads on to the next
// level; a lost one's plays it again.
TEST_F(FirstLaunch, TheTutorialsGuideTheFirstRunsAndAWonLevelIsNeverReplayed) {
    ASSERT_TRUE(play.InView("tutorial")) << "the run tutorial on the first start screen";
    auto* tutorials = game->container->tutorialManager.get();
    auto* panel = dynamic_cast<Duvevidi::UI::SimpleRunnerMainUI*>(game->container->mainUI->GetRunnerUI());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tapButton->transform()->parent(), tutorials->GetBack()) << "the tap area is lifted";
    const int tutorialRun = Run().GetTutorialRunningCount();
    ASSERT_GT(tutorialRun, 0);
    for (int run = 1; run <= tutorialRun; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(PlayToTheFinish(*this, play));
        if (run == 1) {
            EXPECT_EQ(Stored("TutorialState"), kRunTutorialDone);
        }
        play.Frames(kSecond);
        if (run < tutorialRun) {
            ASSERT_FALSE(play.InView("tutorial"));
            ASSERT_TRUE(play.TapObject(play.InView("finish") ? "Next Button" : "Continue Button"));
            ASSERT_TRUE(play.UntilScreen("start", true, 10 * kSecond));
        }
    }
    ASSERT_TRUE(play.InView("tutorial")) << "the tutorial's run ended without the tutorial";
    const bool won = play.InView("finish");
    panel = dynamic_cast<Duvevidi::UI::SimpleRunnerMainUI*>(game->container->mainUI->GetRunnerUI());
    ASSERT_NE(panel, nullptr);
    const engine::Button& video = won ? *panel->winAdButton : *panel->adButton;
    EXPECT_EQ(video.transform()->parent(), tutorials->GetBack()) << "the shown end screen's video button is lifted";
    const int level = Run().GetLevel(false);
    ASSERT_TRUE(play.TapObject("Video Button"));
    EXPECT_TRUE(play.UntilScreen("tutorial", false, kSecond));
    ASSERT_TRUE(play.UntilScreen("start", true, 20 * kSecond)) << "the video and the coin flight";
    EXPECT_EQ(Run().GetLevel(false), won ? level + 1 : level);
    std::vector<std::string> saved;
    for (auto& l : play.Lines("store"))
        if (l["key"] == "TutorialState") saved.push_back(l["value"]);
    EXPECT_EQ(saved, (std::vector<std::string>{kRunTutorialDone, R"({"groupIndex":0,"tutorialIndices":[0,1]})",
                                               R"({"groupIndex":1,"tutorialIndices":[]})"}));
    EXPECT_FALSE(play.InView("tutorial"));
}

}  // namespace
}  // namespace app::testing
