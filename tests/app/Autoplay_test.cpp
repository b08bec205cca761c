// The bot playing the real game headless: every level won on a fixed seed, also with a slow
// browser's uneven frames, the way a level ends and the next one opens, the tutorials of the
// first runs, and the start level of a fresh save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/FrameSteps.h"
#include "app/GameSession.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/BotPlayer.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/ScreenView.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "game/runner/manager/SimpleRunnerManager.h"
#include "support/TempFolder.h"

namespace app {
namespace {

AppOptions BotOptions(const std::filesystem::path& folder, int startLevel, int levels = 1) {
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.seed = 11;
    o.date = "2026-03-14";
    o.dataDir = folder;
    o.startLevel = startLevel;
    o.levels = levels;
    return o;
}

int Stored(const std::filesystem::path& folder, const char* key) {
    return engine::SqliteSettingsStore::Open(folder)->GetInt(key, -1);
}

void Prepare(const std::filesystem::path& folder, const std::vector<std::pair<const char*, int>>& values) {
    auto store = engine::SqliteSettingsStore::Open(folder);
    for (const auto& [key, value] : values) store->SetInt(key, value);
}

// How far a finger put on the tap area and never moved again gets; 1 is the end of the road.
float RoadCoveredHeldStraight(int level) {
    engine::testing::TempFolder folder;
    const AppOptions options = BotOptions(folder.Path(), level);
    GameSession session;
    if (!session.Start(options)) return -1;
    autoplay::Finger finger(session.scene().input(), options.frameTime);
    int onStart = 0;  // frames the start screen has been up
    for (int frame = 0; frame < 120 * 60; ++frame) {
        const autoplay::ScreenView view = autoplay::LookAtScreen(session.scene());
        onStart = view.screen == autoplay::Screen::Start ? onStart + 1 : 0;
        if (view.end != autoplay::EndScreen::None || view.screen == autoplay::Screen::Battle)
            return session.scene().FindObjectOfType<Duvevidi::Runner::SimpleRunnerManager>()->GetRunnerRestult().runValue01;
        // Pressed again each second while the start screen stays: the splash may take the first.
        if (onStart % 60 == 59) finger.Press(view.target);
        session.Frame(options.frameTime);
    }
    return -1;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsWonByTheBot) {
    engine::testing::TempFolder folder;
    std::string error;
    const auto outcomes = PlayWithBot(BotOptions(folder.Path(), GetParam()), error);
    ASSERT_TRUE(outcomes) << error;
    ASSERT_EQ(outcomes->size(), 1u);
    const LevelOutcome& o = outcomes->front();
    SCOPED_TRACE(SummaryLine(o));
    EXPECT_EQ(o.level, GetParam());
    EXPECT_TRUE(o.win);
    EXPECT_GT(o.friendsCollected, 0);
    EXPECT_LE(o.friendsSaved, o.friendsCollected);
    EXPECT_LE(o.friendsCollected, o.friendsPlaced);
    EXPECT_GE(o.multiplier, 1.0f);
    EXPECT_GT(o.coins, 0);
    EXPECT_GT(o.seconds, 15.0f);
    EXPECT_LT(o.seconds, 60.0f);
    EXPECT_EQ(Stored(folder.Path(), "GetLevel"), GetParam() % 20 + 1) << "the next level is stored";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 21));

// A browser's frames as software WebGL on a busy machine gives them: uneven, about 7 a second,
// some longer than the game's longest step; each played as the page plays it.
constexpr float kSlowBrowserFrames[] = {0.05f, 0.11f, 0.034f, 0.2f, 0.07f, 0.4f, 0.09f, 0.016f, 0.27f, 0.31f};

std::optional<LevelOutcome> PlayedOnSlowFrames(const std::filesystem::path& folder, int level) {
    GameSession session;
    if (!session.Start(BotOptions(folder, level))) return std::nullopt;
    autoplay::BotPlayer bot(session.scene(), 1.0f / 60.0f, 11, 1);
    const float longestFrame = session.scene().time().maximumDeltaTime;
    for (std::size_t frame = 0; bot.outcomes().empty() && session.scene().time().timeExact < 300; ++frame) {
        const FrameSteps steps = SplitFrame(kSlowBrowserFrames[frame % std::size(kSlowBrowserFrames)], longestFrame, kLongestStep);
        for (int i = 0; i < steps.count; ++i) {
            bot.BeforeFrame(steps.step);
            session.Frame(steps.step);
        }
    }
    if (bot.outcomes().empty()) return std::nullopt;
    return bot.outcomes().front();
}

class SlowFrames : public ::testing::TestWithParam<int> {};

TEST_P(SlowFrames, StillLetTheBotWin) {
    engine::testing::TempFolder folder;
    const auto outcome = PlayedOnSlowFrames(folder.Path(), GetParam());
    ASSERT_TRUE(outcome) << "no end screen within 300 s of game time";
    SCOPED_TRACE(SummaryLine(*outcome));
    EXPECT_TRUE(outcome->win);
    EXPECT_GT(outcome->friendsSaved, 0);
}

// Levels whose obstacles move in cycles the bot must time, from one to six of them.
INSTANTIATE_TEST_SUITE_P(Levels, SlowFrames, ::testing::Values(1, 7, 14));

// A frame near the longest the game allows carries the runner metres at a time; the finish must
// still be met, or the runner waits at the road's end for ever.
TEST(Autoplay, LongestFramesStillEndTheRoad) {
    engine::testing::TempFolder folder;
    AppOptions options = BotOptions(folder.Path(), 10);
    options.frameTime = 0.3f;
    options.seed = 3;
    std::string error;
    const auto outcomes = PlayWithBot(options, error);
    ASSERT_TRUE(outcomes) << error;
    ASSERT_EQ(outcomes->size(), 1u);
}

class HardLevel : public ::testing::TestWithParam<int> {};

TEST_P(HardLevel, IsLostOnTheRoadByAFingerThatNeverSteers) {
    const float covered = RoadCoveredHeldStraight(GetParam());
    EXPECT_GE(covered, 0) << "the level never ended";
    EXPECT_LT(covered, 1) << "the runner got through without steering";
}

INSTANTIATE_TEST_SUITE_P(Levels, HardLevel, ::testing::Range(16, 21));

TEST(Autoplay, PlaysOnThroughTheEndScreensAndStopsWhenTheNextLevelOpens) {
    engine::testing::TempFolder folder;
    std::string error;
    const auto outcomes = PlayWithBot(BotOptions(folder.Path(), 1, 2), error);
    ASSERT_TRUE(outcomes) << error;
    ASSERT_EQ(outcomes->size(), 2u);
    EXPECT_EQ((*outcomes)[0].level, 1);
    EXPECT_EQ((*outcomes)[1].level, 2);
    EXPECT_EQ(Stored(folder.Path(), "GetLevel"), 3);
    EXPECT_EQ(Stored(folder.Path(), "PassedLevelsCount"), 2);
}

// A fresh save through its fifth end screen: the run tutorial on the first start screen, the video
// tutorial on the fourth end screen (a won level: its finish screen's video), and no level played
// twice. The tutorial records are saved in the order the states complete.
TEST(Autoplay, AFreshSaveFollowsBothTutorialsAndNeverReplaysAWonLevel) {
    engine::testing::TempFolder folder;
    AppOptions options = BotOptions(folder.Path(), 0, 5);
    options.trace = (folder.Path() / "trace.jsonl").string();
    std::string error;
    const auto outcomes = PlayWithBot(options, error);
    ASSERT_TRUE(outcomes) << error;
    std::vector<int> levels;
    for (const LevelOutcome& o : *outcomes) {
        levels.push_back(o.level);
        EXPECT_TRUE(o.win) << SummaryLine(o);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<std::string> saved;
    int tutorialShown = 0;
    std::ifstream trace(options.trace);
    for (std::string text; std::getline(trace, text);) {
        const auto line = nlohmann::json::parse(text);
        if (line["kind"] == "store" && line["key"] == "TutorialState") saved.push_back(line["value"]);
        if (line["kind"] == "ui" && line["screen"] == "tutorial" && line["shown"] == true) ++tutorialShown;
    }
    EXPECT_EQ(saved, (std::vector<std::string>{R"({"groupIndex":0,"tutorialIndices":[0]})",
                                               R"({"groupIndex":0,"tutorialIndices":[0,1]})",
                                               R"({"groupIndex":1,"tutorialIndices":[]})"}));
    EXPECT_EQ(tutorialShown, 2) << "the start screen's and the fourth end screen's";
    EXPECT_EQ(Stored(folder.Path(), "GetLevel"), 6);
}

// A save from before the run tutorial, past its first level and with no tutorial done: the run
// tutorial completes unseen, the fourth road run brings the video tutorial, and the won level's
// video leads on to the next level.
TEST(Autoplay, AnOldSavePastItsFirstLevelSkipsTheRunTutorial) {
    engine::testing::TempFolder folder;
    Prepare(folder.Path(), {{"GetLevel", 4}, {"PassedLevelsCount", 3}});
    AppOptions options = BotOptions(folder.Path(), 0);
    std::string error;
    const auto outcomes = PlayWithBot(options, error);
    ASSERT_TRUE(outcomes) << error;
    ASSERT_EQ(outcomes->size(), 1u);
    EXPECT_TRUE(outcomes->front().win);
    EXPECT_EQ(engine::SqliteSettingsStore::Open(folder.Path())->GetString("TutorialState"),
              R"({"groupIndex":1,"tutorialIndices":[]})");
    EXPECT_EQ(Stored(folder.Path(), "GetLevel"), 5);
}

TEST(Autoplay, TwoRunsInOneProcessPlayAlike) {
    std::string first, second;
    for (std::string* line : {&first, &second}) {
        engine::testing::TempFolder folder;
        std::string error;
        const auto outcomes = PlayWithBot(BotOptions(folder.Path(), 2), error);
        ASSERT_TRUE(outcomes) << error;
        *line = SummaryLine(outcomes->front());
    }
    EXPECT_EQ(first, second);
}

// The trace of one play of level 2 with seed 11 by `skill` (none: no --skill at all).
std::string TraceOfPlay(std::optional<autoplay::Skill> skill) {
    engine::testing::TempFolder folder;
    AppOptions options = BotOptions(folder.Path(), 2);
    if (skill) options.skills = {*skill};
    options.trace = (folder.Path() / "trace.jsonl").string();
    std::string error;
    if (!PlayWithBot(options, error)) return "failed: " + error;
    return engine::testing::ReadFile(options.trace);
}

// The skills' slips come from the bot's own numbers: the expert is the bot as it always was, and a
// person's play comes out the same each time on the same seed.
TEST(Autoplay, ASkillPlaysTheSameWayEachTimeAndTheExpertIsTheDefault) {
    const std::string plain = TraceOfPlay(std::nullopt);
    ASSERT_FALSE(plain.starts_with("failed")) << plain;
    EXPECT_EQ(TraceOfPlay(autoplay::Skill::Expert), plain);
    const std::string casual = TraceOfPlay(autoplay::Skill::Casual);
    ASSERT_FALSE(casual.starts_with("failed")) << casual;
    EXPECT_NE(casual, plain) << "a person's limits change the play";
    EXPECT_EQ(TraceOfPlay(autoplay::Skill::Casual), casual);
}

TEST(Autoplay, NamesWhatStopsItFromPlaying) {
    engine::testing::TempFolder played;
    Prepare(played.Path(), {{"GetLevel", 7}});
    engine::testing::TempFolder fresh;
    AppOptions noScene = BotOptions(fresh.Path(), 0);
    noScene.scene = "Scenes/Nowhere";
    struct Case {
        AppOptions options;
        const char* fragment;
    };
    for (const Case& c : {Case{BotOptions(played.Path(), 3), "needs a fresh save"},
                          Case{noScene, "Scenes/Nowhere"}}) {
        std::string error;
        EXPECT_FALSE(PlayWithBot(c.options, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    EXPECT_EQ(Stored(played.Path(), "GetLevel"), 7) << "a save already played is left as it was";
}

}  // namespace
}  // namespace app
