/*
 * Checks the figures worked out from level outcomes and the findings drawn from them. Two small
 * builders make the outcomes, which pass through SummarizeByLevel or SummarizeLevel and, in the
 * last test, on into FindOutliers. The multiplier and the won time are averaged over won plays
 * alone, so both are absent for a level without a win.
 */
#include <gtest/gtest.h>

#include "app/report/BalanceFlags.h"
#include "app/report/LevelSummary.h"

namespace app {
namespace {

LevelOutcome Won(int level, int collected, int saved, int coins, float multiplier, float seconds) {
    return {level, true, collected, saved, 20, coins, multiplier, seconds};
}

// Nothing is saved in a loss, so all collected friends count as lost. The fixed 40 coins and
// multiplier of 1 show which averages take losses in.
LevelOutcome Lost(int level, int collected, float seconds) {
    return {level, false, collected, 0, 20, 40, 1.0f, seconds};
}

TEST(LevelSummary, SplitsByLevelAndAveragesEachFigure) {
    // Levels arrive interleaved, as the seeds are played.
    const std::vector<LevelOutcome> outcomes = {Won(2, 10, 8, 150, 1.5f, 30), Won(1, 12, 12, 100, 1.2f, 22),
                                                Lost(2, 6, 12), Won(2, 14, 10, 250, 2.5f, 34)};
    // Level 2 comes first in the input, yet the summaries come back in rising level order.
    auto levels = SummarizeByLevel(outcomes);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 1);
    const LevelSummary& two = levels[1];
    EXPECT_EQ(two.level, 2);
    EXPECT_EQ(two.plays, 3);
    EXPECT_EQ(two.wins, 2);
    EXPECT_NEAR(two.WinRate(), 2.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(two.friendsCollected.mean, 10.0);
    EXPECT_DOUBLE_EQ(two.friendsCollected.min, 6.0);
    EXPECT_DOUBLE_EQ(two.friendsCollected.max, 14.0);
    EXPECT_DOUBLE_EQ(two.friendsLost.mean, (2.0 + 6.0 + 4.0) / 3.0) << "lost = collected - saved";
    // Coins from the loss count too: 150 + 40 + 250 = 440 over three plays.
    EXPECT_DOUBLE_EQ(two.coins.mean, 440.0 / 3.0);
    EXPECT_DOUBLE_EQ(two.seconds.min, 12.0);
    ASSERT_TRUE(two.multiplier);
    EXPECT_DOUBLE_EQ(two.multiplier->mean, 2.0) << "the loss's multiplier of 1 stays out";
    EXPECT_DOUBLE_EQ(two.wonSeconds->mean, 32.0);
    // The shares are averaged play by play, about 0.495; pooling the friends first would give 12
    // lost of 30, or 0.4.
    EXPECT_DOUBLE_EQ(two.lostShare.mean, (0.2 + 1.0 + 4.0 / 14.0) / 3.0) << "a loss counts as all lost";
}

TEST(LevelSummary, LevelWithoutWinsOrWithOnePlay) {
    // The second loss collected nobody, so its share would be 0 divided by 0 and needs a rule of
    // its own.
    const std::vector<LevelOutcome> lost = {Lost(5, 4, 9), Lost(5, 0, 3)};
    auto none = SummarizeLevel(5, lost);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->wins, 0);
    EXPECT_EQ(none->WinRate(), 0.0);
    EXPECT_FALSE(none->multiplier);
    EXPECT_FALSE(none->wonSeconds);
    EXPECT_DOUBLE_EQ(none->lostShare.mean, 1.0) << "even a loss with no friend collected";

    const std::vector<LevelOutcome> single = {Won(3, 7, 7, 90, 1.3f, 25)};
    auto one = SummarizeLevel(3, single);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->plays, 1);
    EXPECT_EQ(one->friendsCollected.min, one->friendsCollected.max);
    EXPECT_DOUBLE_EQ(one->lostShare.mean, 0.0);

    EXPECT_FALSE(SummarizeLevel(4, single)) << "a level never played";
    EXPECT_TRUE(SummarizeByLevel({}).empty());
}

TEST(BalanceFlags, NamesTheLevelsThatStandOut) {
    struct Case {
        const char* what;
        std::vector<LevelOutcome> outcomes;
        std::vector<std::string> lines;
    };
    // Limits are exclusive: 20 s, 40 s and a win rate of exactly 50 % raise nothing. In the third
    // case the 60 s loss is left out of the time, and level 1 costs (0 + 100) / 2 = 50 % like
    // level 2, so neither counts as easier. In the last case the costs run 50, 40, 80 %, and only
    // the drop is reported.
    const std::vector<Case> cases = {
        {"even, at the limits", {Won(1, 10, 10, 100, 1.5f, 20), Won(2, 10, 9, 100, 1.5f, 40)}, {}},
        {"lost more than half", {Won(1, 10, 9, 100, 1.5f, 25), Lost(1, 10, 9), Lost(1, 10, 9)},
         {"Level 1: won 1 of 3 plays, below 50 %."}},
        {"too short and too long, by won plays only",
         {Won(1, 10, 10, 100, 1.5f, 19), Lost(1, 10, 60), Won(2, 10, 5, 100, 1.5f, 41)},
         {"Level 1: a won play lasts 19.0 s, shorter than 20 s.",
          "Level 2: a won play lasts 41.0 s, longer than 40 s."}},
        {"no wins: no time to judge", {Lost(1, 10, 5)}, {"Level 1: won 0 of 1 plays, below 50 %."}},
        {"easier than the level before",
         {Won(1, 10, 5, 100, 1.5f, 25), Won(2, 10, 6, 100, 1.5f, 25), Won(3, 10, 2, 100, 1.5f, 25)},
         {"Level 2 is easier than level 1: it costs 40 % of the crowd against 50 %."}},
    };
    for (const Case& c : cases) {
        auto levels = SummarizeByLevel(c.outcomes);
        // Whole lists are compared, so an extra finding or another order fails too.
        EXPECT_EQ(FindOutliers(levels), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace app
