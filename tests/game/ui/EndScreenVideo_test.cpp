#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWithScreens.h"

namespace Duvevidi::UI::testing {
namespace {

using Plenko::Ads::AdCompliteType;

using EndScreenVideoTest = GameWithScreens;

// The finish screen's video pays (A - 1) × trunc(c × m) as its label says, then the next level
// opens; a video that is not watched pays nothing and still leads on (c = 100, A = 3).
TEST_F(EndScreenVideoTest, AWonLevelsVideoPaysTheMultipliedRewardThenOpensTheNextLevel) {
    struct Case {
        AdCompliteType outcome;
        int paid;
    };
    for (const Case c : {Case{AdCompliteType::Success, 300}, Case{AdCompliteType::Skipped, 0}, Case{AdCompliteType::Error, 0}}) {
        prefs.SetInt("GetLevel", 6);
        game->OnRunnerNextButton(false);  // level 6 opens anew
        Player().coins = 10;
        runner->battle = Won(1.5f);
        runner->OnEnd.Invoke(RunAt(1), {20, 0, 6}, Won(1.5f));
        SimpleRunnerMainUI& screen = *RunnerScreen();
        ASSERT_TRUE(screen.finishScreen->activeSelf());
        EXPECT_EQ(screen.winAdText->text, "+ 300");
        log.calls.clear();
        Tap(*screen.winAdButton);
        EXPECT_EQ(log.Count("analytics.OnRevardedVideoButtonClicked get_x3_coins"), 1);
        ASSERT_TRUE(ads->pending);
        ads->pending(c.outcome);
        ads->pending = {};
        EXPECT_EQ(Player().coins, 10 + c.paid);
        for (int i = 0; i < 60 && log.Count("runner.StartRunner 7") == 0; ++i) scene.Step(kFrame);
        EXPECT_EQ(log.Count("runner.StartRunner 7"), 1) << "the next level, never the one won";
        EXPECT_EQ(log.Count("runner.StartRunner 6"), 0);
    }
}

}  // namespace
}  // namespace Duvevidi::UI::testing
