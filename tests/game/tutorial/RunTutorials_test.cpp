/*
 * Runs the run-button and video-button tutorials against the real flow controller and tutorial
 * layer. Each test places an anchor, names it in the runner screen's helper, puts the state in a
 * group and only then calls StartUp, which starts that group. From there the game's own events
 * drive the state, and the tests watch whether the anchor is lifted onto the back layer or home
 * again, whether the hand shows and which numbers are saved.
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

// The run area named by the runner screen's helper is lifted until the first tap, which the
// flow controller hears first; a player who has already finished a level never sees it. The run
// area's own hand hides meanwhile, so one hand points.
TEST(RunTutorial, LiftsTheRunAreaUntilItsFirstPressOnlyBeforeTheFirstFinishedLevel) {
    for (const int passed : {0, 2}) {
        SCOPED_TRACE(passed);
        GameTutorialWorld w;
        auto* area = w.Anchor<Tutorials::TutorialRunButton>("Run", {300, 200, 0});
        // Without a second child, index 0 would be the only place the area could return to, and
        // the sibling check after the tap would prove nothing.
        w.scene.CreateGameObject("Start Screen Button", area->GetStartParent());  // the area's later sibling
        w.runnerScreen->runnerTutorialHelper =
            w.scene.CreateGameObject("Helper")->AddComponent<Tutorials::RunnerTutorialHelper>();
        w.runnerScreen->runnerTutorialHelper->runButton = area;
        engine::GameObject* ownHand = w.scene.CreateGameObject("Own Hand");
        w.runnerScreen->runnerTutorialHelper->runHint = ownHand;
        Plenko::Tutorials::TutorialStateGroup group;
        group.tutorialStates = {w.State<RunTutorial>(), w.State<RunnerTutorial>()};  // the second keeps the group open
        w.layer.manager->tutorialGroups.push_back(group);
        // Set before StartUp, because the state decides as it starts: with 2 it completes unseen
        // and saves 0, with 0 it lifts the area.
        w.runner->GetPassedLevelsCount(passed);
        w.StartUp();
        if (passed > 0) {
            EXPECT_FALSE(w.BackShown());
            EXPECT_TRUE(w.IsHome(*area));
            EXPECT_EQ(w.Hand(), nullptr) << "nothing was shown";
            EXPECT_TRUE(ownHand->activeSelf());
            EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0}));
            continue;
        }
        EXPECT_TRUE(w.BackShown());
        EXPECT_TRUE(w.IsLifted(*area));
        EXPECT_EQ(area->transform()->position(), (engine::Vec3{300, 200, 0}));
        ASSERT_TRUE(w.HandShown());
        EXPECT_EQ(w.Hand()->transform()->position(), area->transform()->position());
        // Later siblings are drawn on top, and the lifted area sits at index 0.
        EXPECT_GT(w.Hand()->transform()->GetSiblingIndex(), 0) << "the hand is drawn above the lifted area";
        EXPECT_FALSE(ownHand->activeSelf());
        w.runner->OnStartRun.Invoke();
        EXPECT_TRUE(w.IsLifted(*area)) << "the run built is not yet the press";

        // Drops the calls logged during start-up, so the count of 1 belongs to this tap alone.
        w.log.calls.clear();
        w.ui->runner.OnRunnerTap.Invoke({});
        EXPECT_EQ(w.log.Count("runner.TapRunner"), 1) << "the run starts on the same press";
        EXPECT_TRUE(w.IsHome(*area));
        EXPECT_EQ(area->transform()->GetSiblingIndex(), 0) << "back under the start screen's buttons";
        EXPECT_EQ(area->transform()->position(), (engine::Vec3{300, 200, 0}));
        EXPECT_FALSE(w.BackShown());
        EXPECT_FALSE(w.HandShown());
        EXPECT_TRUE(ownHand->activeSelf());
        EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0}));
        // A state still listening after its completion would save a second entry on this tap.
        w.ui->runner.OnRunnerTap.Invoke({});
        EXPECT_EQ(w.data->savedTutorialGroups.size(), 1u) << "completed once";
    }
}

// Both positions are indexes into passedCounts, not level counts: with {1, 2, 3, 4}, pointsAt 2
// means the third end screen, where 3 levels are passed.
struct EndScreensCase {
    const char* name;
    std::vector<int> passedCounts;  // at each end screen shown
    int pointsAt;                   // the end screen at which the hand points; -1: never
    int completesAt;                // the end screen at which it completes silently; -1: never
};

TEST(RunnerTutorial, PointsAtTheVideoButtonOnlyAtTheEndScreenOfItsRun) {
    // The world sets tutorialRunningCount to 3. Counts 1 and 2 are too early and 3 matches; a
    // player who comes with 5 is past it, so the state completes at the first end screen without
    // showing anything.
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
        w.runnerScreen->runnerTutorialHelper->runnerVideoButton = video;
        w.InGroup(w.State<RunnerTutorial>());
        bool handMade = false;
        // The hand is looked up during the completion event because the manager surely exists
        // then; once the last group completes, the layer goes away.
        w.layer.manager->OnStateComplited.Add(
            [&](std::shared_ptr<TutorialStateData>) { handMade = w.layer.manager->hand.get() != nullptr; });
        w.StartUp();
        EXPECT_FALSE(w.BackShown());
        for (int i = 0; i < static_cast<int>(c.passedCounts.size()); ++i) {
            SCOPED_TRACE(i);
            w.runner->GetPassedLevelsCount(c.passedCounts[static_cast<std::size_t>(i)]);
            w.ui->runner.OnEndScreenShown.Invoke();
            // Pointing lasts until the button is pressed, so the screen after the matching one,
            // with 4 levels passed, still expects it.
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
        // Stands for the press on the video button. The same event completes the state, which
        // sends the button home.
        w.runnerScreen->OnAdClicked.Invoke([&](Plenko::Ads::AdCompliteType) { called = true; });
        EXPECT_FALSE(called) << "the flow controller answers the press";
        EXPECT_TRUE(w.IsHome(*video));
        EXPECT_EQ(video->transform()->position(), (engine::Vec3{500, 700, 0}));
        EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0, 1})) << "the state and the last group are saved";
        EXPECT_FALSE(w.back) << "and the tutorial layer is gone";
    }
}

}  // namespace
}  // namespace Duvevidi::testing
