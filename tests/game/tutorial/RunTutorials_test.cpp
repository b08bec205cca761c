/*
 * Plays two tutorial states inside the flow controller's test world and checks what the player
 * would see: the dimming back, the hand and the lifted button. States and anchors have to be in
 * place before StartUp, which starts the stored group. After that the tests fire runner and screen
 * events and check that the button returns home and the finished groups are saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/tutorial/RunTutorial.h"
#include "game/tutorial/RunnerTutorial.h"
#include "tests/game/tutorial/GameTutorialWorld.h"

namespace Duvevidi::testing {
namespace {

using Tutorials::RunnerTutorial;
using Tutorials::RunTutorial;

TEST(RunTutorial, LiftsTheRunButtonUntilTheNextRunIsBuiltThenGivesItBack) {
    GameTutorialWorld w;
    auto* button = w.Anchor<Tutorials::TutorialRunButton>("Run", {300, 200, 0});
    auto* state = w.State<RunTutorial>();
    state->runButton = button;
    Plenko::Tutorials::TutorialStateGroup group;
    group.tutorialStates = {state, w.State<RunnerTutorial>()};  // the second keeps the group open
    w.layer.manager->tutorialGroups.push_back(group);
    w.StartUp();
    EXPECT_TRUE(w.BackShown());
    EXPECT_TRUE(w.IsLifted(*button));
    // Lifting changes the button's parent, so its place on screen has to be kept across the move.
    EXPECT_EQ(button->transform()->position(), (engine::Vec3{300, 200, 0}));
    ASSERT_TRUE(w.HandShown());
    EXPECT_EQ(w.Hand()->transform()->position(), button->transform()->position());
    EXPECT_GT(w.Hand()->transform()->GetSiblingIndex(), 0) << "the hand is drawn above the lifted button";

    Plenko::Tutorials::ITutorialsHand* hand = w.Hand();
    w.runner->OnStartRun.Invoke();
    EXPECT_TRUE(w.IsHome(*button));
    EXPECT_EQ(button->transform()->position(), (engine::Vec3{300, 200, 0}));
    EXPECT_FALSE(w.BackShown());
    EXPECT_FALSE(w.HandShown());
    EXPECT_EQ(w.Hand(), hand) << "one hand, reused";
    // Only the state's own entry is saved, since the second state keeps the group open. If the
    // group had finished as well, a second number would follow, as in the runner test below.
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0}));
    w.runner->OnStartRun.Invoke();
    EXPECT_EQ(w.data->savedTutorialGroups.size(), 1u) << "completed once";
}

struct EndScreensCase {
    const char* name;
    std::vector<int> passedCounts;  // at each end screen shown
    int pointsAt;                   // the end screen at which the hand points; -1: never
    int completesAt;                // the end screen at which it completes silently; -1: never
};

TEST(RunnerTutorial, PointsAtTheVideoButtonOnlyAtTheEndScreenOfItsRun) {
    // The world sets the tutorial run to 3. In the first row the count reaches 3 at the third end
    // screen, index 2, and the hand stays up at count 4 because nobody has pressed. In the second
    // row 5 is already past 3, so the state completes at index 0.
    const std::vector<EndScreensCase> cases = {
        {"before, at and after its run", {1, 2, 3, 4}, 2, -1},
        {"a player already past its run", {5, 6}, -1, 0},
    };
    for (const EndScreensCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameTutorialWorld w;
        auto* video = w.Anchor<Tutorials::TutorialRunnerVideoButton>("Video", {500, 700, 0});
        w.runnerScreen->runnerTutorialHelper =
            w.scene.CreateGameObject("Helper")->AddComponent<Tutorials::RunnerTutorialHelper>();
        // The state is not given the button directly; it is reached through the helper on the
        // runner screen.
        w.runnerScreen->runnerTutorialHelper->runnerVideoButton = video;
        w.InGroup(w.State<RunnerTutorial>());
        bool handMade = false;
        // Whether a hand exists is noted at the moment of completion, because finishing the last
        // group removes the layer and it could not be looked up afterwards.
        w.layer.manager->OnStateComplited.Add(
            [&](std::shared_ptr<TutorialStateData>) { handMade = w.layer.manager->hand.get() != nullptr; });
        w.StartUp();
        EXPECT_FALSE(w.BackShown());
        for (int i = 0; i < static_cast<int>(c.passedCounts.size()); ++i) {
            SCOPED_TRACE(i);
            // The count has to be in place before the end screen event, which is when the state
            // decides whether to point.
            w.runner->GetPassedLevelsCount(c.passedCounts[static_cast<std::size_t>(i)]);
            w.ui->runner.OnEndScreenShown.Invoke();
            const bool pointing = c.pointsAt >= 0 && i >= c.pointsAt;
            EXPECT_EQ(w.BackShown(), pointing);
            EXPECT_EQ(w.HandShown(), pointing);
            EXPECT_EQ(w.IsLifted(*video), pointing);
            const bool completed = c.completesAt >= 0 && i >= c.completesAt;
            EXPECT_EQ(w.data->savedTutorialGroups, (completed ? std::vector<int>{0, 1} : std::vector<int>{}));
        }
        if (c.pointsAt < 0) {
            EXPECT_FALSE(handMade) << "nothing was shown";
            continue;
        }
        bool called = false;
        w.runnerScreen->OnAdClicked.Invoke([&](Plenko::Ads::AdCompliteType) { called = true; });
        EXPECT_FALSE(called) << "the flow controller answers the press";
        EXPECT_TRUE(w.IsHome(*video));
        EXPECT_EQ(video->transform()->position(), (engine::Vec3{500, 700, 0}));
        EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0, 1})) << "the state and the last group are saved";
        // The reference turns empty once its object is destroyed, which is why BackShown tests it
        // before use.
        EXPECT_FALSE(w.back) << "and the tutorial layer is gone";
    }
}

}  // namespace
}  // namespace Duvevidi::testing
