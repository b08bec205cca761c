// The invariants of a played game, the scenarios that play the screens the bot never opens, and
// the explorer's runs: a breach names itself and leaves input that replays it.
#include <gtest/gtest.h>

#include <functional>

#include "app/HeadlessRunner.h"
#include "app/explore/Scenario.h"
#include "app/explore/WatchedRun.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "support/TempFolder.h"

namespace app::testing {
namespace {

const std::filesystem::path kScenarios = DUVEVIDI_SCENARIOS;

AppOptions Headless(const std::filesystem::path& folder) {
    AppOptions options;
    options.headless = true;
    options.seed = 5;
    options.date = "2026-05-01";
    options.dataDir = folder / "save";
    return options;
}

Duvevidi::GameManager& Game(explore::WatchedRun& run) { return *run.scene().FindObjectOfType<Duvevidi::GameManager>(); }

// Each fault, made by hand after frame 120 of a game, is caught by its invariant: a log line at
// once (frame 120 wrote it last), the others after the frame that follows.
TEST(Invariants, EachFaultIsNamedWithItsFrameAndScreen) {
    struct Case {
        const char* invariant;
        std::function<void(explore::WatchedRun&)> fault;
    };
    const Case cases[] = {
        {"coins", [](auto& run) { Game(run).container->playerProfileManager->GetPlayerData()->coins += 7; }},
        {"coins", [](auto& run) { Game(run).container->playerProfileManager->GetPlayerData()->coins = -1; }},
        {"store record", [](auto& run) { Game(run).container->storeManager->GetStoreData()->itemIndex = 3; }},
        {"store record", [](auto& run) { Game(run).container->storeManager->GetStoreData()->colors.push_back(99); }},
        {"log", [](auto&) { engine::Log::Warning("something unforeseen"); }},
        {"log", [](auto&) { engine::Log::Error("something failed"); }},
        {"stored records", [](auto& run) { run.store().SetString("PlayerData", "{\"coins\":5}"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invariant);
        engine::testing::TempFolder folder;
        explore::WatchedRun run;
        std::string error;
        ASSERT_TRUE(run.Start(Headless(folder.Path()), error)) << error;
        for (int i = 0; i < 120; ++i) ASSERT_TRUE(run.Frame()) << run.BreachReport("-");
        c.fault(run);
        EXPECT_FALSE(run.Frame());
        ASSERT_TRUE(run.invariants().breach());
        EXPECT_EQ(run.invariants().breach()->invariant, c.invariant) << run.invariants().breach()->message;
        EXPECT_EQ(run.invariants().breach()->frame, c.invariant == std::string("log") ? 120 : 121);
        EXPECT_EQ(run.invariants().breach()->screen, "tutorial") << "a first launch opens on the run tutorial";
    }
}

TEST(Scenario, RefusesStepsItCannotDoWithTheLineNamed) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    for (const Case& c : {Case{"tap", "2: tap takes a button's name"}, Case{"tap \"Shop", "quote is not closed"},
                          Case{"cell Hats 2", "no tab 'Hats'"}, Case{"drag 0.2 1.5 1", "'1.5' is not a fraction"},
                          Case{"wait soon", "'soon' is not seconds"}, Case{"advert maybe", "no outcome 'maybe'"},
                          Case{"expect stored PlayerData {coins", "is not JSON"}, Case{"jump 3", "no step called 'jump'"},
                          Case{"# only a comment", "no steps"}}) {
        std::string error;
        const std::string text = std::string("wait 1 # the splash\n") + c.text + "\n";
        EXPECT_FALSE(explore::Scenario::Parse(c.text[0] == '#' ? c.text : text, "s.txt", error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// The store, the settings, the skin room and a lost level, played end to end with every
// invariant checked in every frame.
TEST(Scenario, PlaysTheScreensTheBotNeverOpens) {
    for (const char* name : {"store.txt", "settings.txt", "skin-room.txt", "lost-level.txt"}) {
        SCOPED_TRACE(name);
        engine::testing::TempFolder folder;
        AppOptions options = Headless(folder.Path());
        options.script = (kScenarios / name).string();
        options.record = (folder.Path() / "input.jsonl").string();
        EXPECT_EQ(RunHeadless(options), 0);
    }
}

// A failed step stops the run, and the input up to it replays to the same trace.
TEST(Scenario, AFailedStepLeavesInputThatReplays) {
    engine::testing::TempFolder folder;
    const auto script = folder.Path() / "wrong.txt";
    engine::testing::WriteFile(script, "until start\nwait 1\nexpect coins 99999\n");
    AppOptions options = Headless(folder.Path());
    options.script = script.string();
    options.record = (folder.Path() / "input.jsonl").string();
    options.trace = (folder.Path() / "played.jsonl").string();
    EXPECT_EQ(RunHeadless(options), 1);

    AppOptions replay;
    replay.headless = true;
    replay.replay = options.record;
    replay.trace = (folder.Path() / "replayed.jsonl").string();
    ASSERT_EQ(RunHeadless(replay), 0);
    const std::string played = engine::testing::ReadFile(options.trace);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(engine::testing::ReadFile(replay.trace), played);
}

// The explorer's run, advert outcomes and all, replays to the same trace.
TEST(Explorer, ItsRunReplaysByteForByte) {
    engine::testing::TempFolder folder;
    AppOptions options = Headless(folder.Path());
    options.explore = true;
    options.frames = 2400;
    options.record = (folder.Path() / "input.jsonl").string();
    options.trace = (folder.Path() / "played.jsonl").string();
    ASSERT_EQ(RunHeadless(options), 0);
    EXPECT_NE(engine::testing::ReadFile(options.record).find("\"advert\""), std::string::npos);

    AppOptions replay;
    replay.headless = true;
    replay.replay = options.record;
    replay.trace = (folder.Path() / "replayed.jsonl").string();
    ASSERT_EQ(RunHeadless(replay), 0);
    EXPECT_EQ(engine::testing::ReadFile(replay.trace), engine::testing::ReadFile(options.trace));
}

}  // namespace
}  // namespace app::testing
