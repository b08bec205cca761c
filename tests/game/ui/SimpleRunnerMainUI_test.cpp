/*
 * Presses the runner screen's buttons and hands it run and battle results, then checks what it
 * shows and which events it raises. Listeners record into locals of the test, and time moves only
 * when the test steps the scene, so animations can be caught halfway. An end screen is followed
 * from SetResultOnEnd through a press to the request for the next run; where a video comes
 * between, the test keeps the handler from OnAdClicked and calls it with the outcome. Table tests
 * open the runner anew for each case, because their listeners refer to locals that end with the
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScreensFixture.h"

namespace Duvevidi::UI::testing {
namespace {

using Plenko::Ads::AdCompliteHandler;
using Plenko::Ads::AdCompliteType;

class RunnerScreenTest : public ScreensFixture {
protected:
    // The main UI made by the base constructor is needed here. The pointer does not own the
    // screen: after mainUI->Clear() and a frame it must not be used, and tests that open the
    // runner again work with the reference they get back.
    void SetUp() override { runner = &OpenRunner(); }

    // Fills the three fields that the end screens are tested on; the rest keep the record's own
    // defaults. A runValue01 of 1 stands for a finished road, less for a run lost on the way.
    RunnerRestult Run(float runValue01, int cFriends = 0, int level = 0) {
        RunnerRestult run;
        run.runValue01 = runValue01;
        run.cFriends = cFriends;
        run.level = level;
        return run;
    }

    SimpleRunnerMainUI* runner = nullptr;
};

TEST_F(RunnerScreenTest, TheTapStartsTheRunOnTheFingerDown) {
    int taps = 0;
    runner->OnTapButton.Add(engine::Delegate<>([&] { ++taps; }));
    const engine::Vec2 at = runner->tapButton->GetComponent<engine::RectTransform>()->ScreenRect().center();
    // Only the Down event is queued, where Tap would send Down and Up together and could not tell
    // which of them started the run.
    scene.input().Queue({engine::PointerEvent::Type::Down, at});
    scene.Step(kFrame);
    EXPECT_EQ(taps, 1) << "no release needed";
    EXPECT_FALSE(runner->startScene->activeSelf());
    EXPECT_FALSE(runner->tapContent->activeSelf());
    EXPECT_FALSE(runner->tapText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(runner->nextButton->gameObject()->activeSelf());
}

TEST_F(RunnerScreenTest, EndScreensShowTheResultAsWritten) {
    using Label = engine::Ref<engine::Text> SimpleRunnerMainUI::*;
    // A pointer to member lets each case name the labels it cares about before any screen exists;
    // the loop applies it to the screen opened for that case.
    struct Case {
        const char* name;
        RunnerRestult run;
        BattleRestult battle;
        std::vector<std::pair<Label, std::string>> texts;
        bool finish;
    };
    using S = SimpleRunnerMainUI;
    // The win button offers 2 × trunc(100 × multiplier): 1.5 gives 2 × 150 = 300 and 2 gives 400.
    // A lost run is paid by its share of the road, 0.57 giving 57. In "12/20" the 12 is the run's
    // cFriends and the 20 comes from the level record, while "Level 9" is taken from the run and
    // not from the level's 3.
    const std::vector<Case> cases = {
        {"won", Run(1, 12, 9), {true, false, 1, 0, 1.5f},
         {{&S::friendsText, "12/20"}, {&S::coinsText, "+ 100"}, {&S::multiplierText, " x 1.5"}, {&S::levelText, "Level 9"},
          {&S::winAdText, "+ 300"}},
         true},
        {"won at a whole multiplier", Run(1, 3), {true, false, 1, 0, 2}, {{&S::multiplierText, " x 2"}, {&S::winAdText, "+ 400"}},
         true},
        {"won at x1.1 (2 × trunc(110))", Run(1, 3), {true, false, 1, 0, 1.1f}, {{&S::winAdText, "+ 220"}}, true},
        {"lost on the road", Run(0.57f, 0, 4), BattleRestult::Emty(), {{&S::loseCoinsText, "+ 57"}, {&S::levelText, "Level 4"}},
         false},
        {"lost at the start", Run(0), BattleRestult::Emty(), {{&S::loseCoinsText, "+ 0"}}, false},
    };
    EXPECT_EQ(runner->adText->text, "X3");
    for (const Case& c : cases) {
        SimpleRunnerMainUI& screen = OpenRunner({20, 0, 3});
        int shown = 0;
        screen.OnEndScreenShown.Add(engine::Delegate<>([&] { ++shown; }));
        screen.SetResultOnEnd(c.run, {20, 0, 3}, c.battle);
        for (const auto& [label, text] : c.texts) EXPECT_EQ((screen.*label)->text, text) << c.name;
        EXPECT_EQ(screen.finishScreen->activeSelf(), c.finish) << c.name;
        EXPECT_EQ(screen.loseeScreen->activeSelf(), !c.finish) << c.name;
        EXPECT_TRUE(screen.nextButton->gameObject()->activeSelf()) << c.name;
        // The tutorial points at the video button of the end screen shown.
        const engine::Button& video = c.finish ? *screen.winAdButton : *screen.adButton;
        // activeInHierarchy also fails if a parent panel is hidden, which activeSelf on the button
        // would miss.
        EXPECT_TRUE(video.gameObject()->activeInHierarchy()) << c.name;
        // Guards the dereference below; a null button ends the whole test, not just this case.
        ASSERT_NE(screen.GetRunnerTutorialHelper()->GetTutorialVideoButton(), nullptr);
        EXPECT_EQ(screen.GetRunnerTutorialHelper()->GetTutorialVideoButton()->gameObject(), video.gameObject()) << c.name;
        EXPECT_EQ(screen.progressLevelText->text, "3") << "the bar shows the level played, the end screen the count";
        EXPECT_EQ(shown, 1) << c.name;
    }
}

// Every way off an end screen: the counter is told at once, the coins fly, and only a second
// after the flight the screen asks for the next run.
TEST_F(RunnerScreenTest, LeavingAnEndScreenFliesTheCoinsThenAsksForTheNextRun) {
    struct Case {
        const char* name;
        bool won;
        // The button is looked up by a function because the screen it belongs to is opened only
        // inside the loop.
        std::function<engine::Button*(SimpleRunnerMainUI&)> button;
        std::optional<AdCompliteType> video;
        bool next;
    };
    // The last value is the flag expected from OnNextButton. It follows the result of the run
    // alone: true after a win, false after a loss, whatever became of the video. An empty outcome
    // marks a button that plays no video.
    const std::vector<Case> cases = {
        {"next", true, [](SimpleRunnerMainUI& s) { return s.nextButton.get(); }, {}, true},
        {"continue", false, [](SimpleRunnerMainUI& s) { return s.continueButton.get(); }, {}, false},
        {"video watched", false, [](SimpleRunnerMainUI& s) { return s.adButton.get(); }, AdCompliteType::Success, false},
        {"video skipped", false, [](SimpleRunnerMainUI& s) { return s.adButton.get(); }, AdCompliteType::Skipped, false},
        {"video failed", false, [](SimpleRunnerMainUI& s) { return s.adButton.get(); }, AdCompliteType::Error, false},
        // A won level's video never sends the player back to it.
        {"win video watched", true, [](SimpleRunnerMainUI& s) { return s.winAdButton.get(); }, AdCompliteType::Success, true},
        {"win video failed", true, [](SimpleRunnerMainUI& s) { return s.winAdButton.get(); }, AdCompliteType::Error, true},
    };
    for (const Case& c : cases) {
        SimpleRunnerMainUI& screen = OpenRunner();
        std::vector<std::string> events;
        // Declared ahead of the listeners that capture it by reference. It stays empty until the
        // screen asks for a video, which the ASSERT below relies on.
        AdCompliteHandler video;
        screen.OnStartNextButton.Add(engine::Delegate<>([&] { events.push_back("start next"); }));
        screen.OnNextButton.Add(engine::Delegate<bool>([&](bool next) { events.push_back(next ? "next" : "again"); }));
        screen.OnAdClicked.Add(engine::Delegate<AdCompliteHandler>([&](AdCompliteHandler h) { video = h; }));
        screen.SetResultOnEnd(Run(c.won ? 1.0f : 0.5f), {20, 0, 3}, c.won ? BattleRestult{true, false, 1, 0, 1} : BattleRestult::Emty());
        Tap(*c.button(screen));
        EXPECT_FALSE(c.button(screen)->gameObject()->activeSelf()) << c.name << ": pressed once only";
        if (c.video) {
            EXPECT_TRUE(events.empty()) << c.name << ": nothing before the video ends";
            ASSERT_TRUE(video) << c.name;
            // Calling the kept handler plays the part of the advert ending; until then the coins
            // must not fly and no event may be raised.
            video(*c.video);
        }
        EXPECT_EQ(events, std::vector<std::string>{"start next"}) << c.name;
        CoinsGroupAnimations& coins = c.won ? *screen.coinsGroupAnimations : *screen.coinsGroupAnimationsLost;
        EXPECT_TRUE(coins.gameObject()->activeSelf()) << c.name;
        // This stops 0.1 s short of the full second after the flight, and the 0.3 s below ends 0.2
        // s beyond it. With frames of 0.05 s that leaves two frames of margin before and four
        // after.
        Wait(screen.coinAnimationTime + 0.9f);
        EXPECT_EQ(events.size(), 1u) << c.name << ": not before the flight and a second";
        Wait(0.3f);
        EXPECT_EQ(events, (std::vector<std::string>{"start next", c.next ? "next" : "again"})) << c.name;
        const engine::Vec3 target = mainUI->CoinsImage()->transform()->position();
        for (auto& coin : coins.coinsAnimations)
            EXPECT_NEAR(glm::distance(coin->transform()->position(), target), 0, 1) << c.name << ": coins reach the counter";
    }
}

TEST_F(RunnerScreenTest, AVideoThatEndsAfterTheScreenWentIsIgnored) {
    AdCompliteHandler video;
    runner->OnAdClicked.Add(engine::Delegate<AdCompliteHandler>([&](AdCompliteHandler h) { video = h; }));
    runner->SetResultOnEnd(Run(0.5f), {20, 0, 3}, BattleRestult::Emty());
    Tap(*runner->adButton);
    // Clearing the UI and stepping a frame takes the screen away while the test still holds its
    // handler. The late call must then neither touch the lost screen nor bring it back.
    mainUI->Clear();
    scene.Step(kFrame);
    ASSERT_TRUE(video);
    video(AdCompliteType::Success);  // nothing left to fly coins on
    scene.Step(kFrame);
    EXPECT_EQ(mainUI->GetRunnerUI(), nullptr);
}

TEST_F(RunnerScreenTest, ColourButtonStepsThroughTheUnlockedColoursFromTheSecond) {
    struct Case {
        std::vector<int> unlocked;
        std::vector<int> picks;
    };
    // With {0, 2, 5} the presses visit positions 1, 2, 0, 1 and so pick 2, 5, 0, 2. A single
    // colour wraps onto itself, and an empty list raises no event.
    for (const Case& c : {Case{{0, 2, 5}, {2, 5, 0, 2}}, Case{{4}, {4, 4}}, Case{{}, {}}}) {
        store->colors = c.unlocked;
        // Colour 5 is the one worn, yet the first pick is expected to be 2, so the stepping does
        // not start from the worn colour.
        store->colorIndex = 5;
        SimpleRunnerMainUI& screen = OpenRunner();
        std::vector<int> picked;
        screen.OnSkinChoosed.Add(engine::Delegate<SkinParameters>([&](SkinParameters p) { picked.push_back(p.colorIndex); }));
        // At least two presses, so that the empty list is really pressed and its silence means
        // something.
        for (std::size_t i = 0; i < std::max<std::size_t>(c.picks.size(), 2); ++i) Tap(*screen.colorButton);
        EXPECT_EQ(picked, c.picks);
    }
}

TEST_F(RunnerScreenTest, HealthBarsTakeTheirColourFromHowFullTheyAre) {
    BattleUI& battle = *runner->battleUI;
    // Three colours make the expected index trunc(value × 2), held within 0..2: 0.99 gives 1.98
    // and so 1, 0.49 gives 0.98 and so 0, and only a full bar reaches 2.
    battle.healtColors = {engine::Color{1, 0, 0, 1}, engine::Color{1, 1, 0, 1}, engine::Color{0, 1, 0, 1}};
    struct Case {
        float value;
        int colour;
    };
    // A value outside 0..1 keeps to the ends of the colours.
    for (const Case c : {Case{1.0f, 2}, Case{0.99f, 1}, Case{0.5f, 1}, Case{0.49f, 0}, Case{0.0f, 0}, Case{1.6f, 2},
                         Case{-0.6f, 0}}) {
        battle.SetMainHealt(c.value);
        EXPECT_EQ(battle.mainHealt.colorImage->color, battle.healtColors[static_cast<std::size_t>(c.colour)]) << c.value;
        // Only the colour index is clamped; the fill keeps the value as given, 1.6 and -0.6
        // included.
        EXPECT_EQ(battle.mainHealt.glareImage->fillAmount, c.value);
    }
    battle.healtColors.clear();
    battle.SetMainHealt(0.5f);
    EXPECT_EQ(battle.mainHealt.colorImage->color, engine::Color::White()) << "a bar without colours stays white";
    runner->OpenBattlerUI();
    EXPECT_FALSE(runner->progressBar->activeSelf());
    runner->SetBattleResult({false, false, 1, 1, 0});
    EXPECT_TRUE(battle.tabHandAnim->activeSelf()) << "the hint stays while the boss is at full health";
    // The fourth value is the boss's health. The first drop below 1 hides the hint for good, even
    // when a later result reports 1 again.
    runner->SetBattleResult({false, false, 1, 0.9f, 0});
    EXPECT_FALSE(battle.tabHandAnim->activeSelf());
    runner->SetBattleResult({false, false, 1, 1, 0});
    EXPECT_FALSE(battle.tabHandAnim->activeSelf()) << "and never comes back";
}

TEST_F(RunnerScreenTest, ProgressBarFillsTowardsTheRunInAQuarterSecond) {
    runner->SetResult(Run(0.8f), {});
    // Read at 0.1 s the fill is still on its way; by 0.35 s in all it must equal 0.8 exactly, so
    // the animation has to end on its target and not merely near it.
    Wait(0.1f);
    EXPECT_GT(runner->runningProgressImage->fillAmount, 0.0f);
    EXPECT_LT(runner->runningProgressImage->fillAmount, 0.8f);
    Wait(0.25f);
    EXPECT_EQ(runner->runningProgressImage->fillAmount, 0.8f);
}

}  // namespace
}  // namespace Duvevidi::UI::testing
