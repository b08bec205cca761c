/*
 * Checks the figures drawn from played levels: outcomes are grouped by level and skill, each group
 * is reduced to a win rate, means and ranges, and the summaries are then searched for levels that
 * miss their targets. The search works on the summaries rather than the plays, so its cases go
 * through SummarizeByLevel first and depend on its grouping as well.
 */
#include <gtest/gtest.h>

#include "app/report/BalanceFlags.h"
#include "app/report/LevelSummary.h"

namespace app {
namespace {

LevelOutcome Won(int level, int collected, int saved, int coins, float multiplier, float seconds) {
    return {level, true, collected, saved, 20, coins, multiplier, seconds};
}

// A loss saves nobody and keeps a multiplier of 1, so an average meant to cover wins alone shifts
// visibly if a loss slips in.
LevelOutcome Lost(int level, int collected, float seconds) {
    return {level, false, collected, 0, 20, 40, 1.0f, seconds};
}

TEST(LevelSummary, SplitsByLevelAndAveragesEachFigure) {
    // Levels arrive interleaved, as the seeds are played.
    const std::vector<LevelOutcome> outcomes = {Won(2, 10, 8, 150, 1.5f, 30), Won(1, 12, 12, 100, 1.2f, 22),
                                                Lost(2, 6, 12), Won(2, 14, 10, 250, 2.5f, 34)};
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
    // The loss's 40 coins count too: 150 + 40 + 250 = 440 over three plays.
    EXPECT_DOUBLE_EQ(two.coins.mean, 440.0 / 3.0);
    EXPECT_DOUBLE_EQ(two.seconds.min, 12.0);
    ASSERT_TRUE(two.multiplier);
    EXPECT_DOUBLE_EQ(two.multiplier->mean, 2.0) << "the loss's multiplier of 1 stays out";
    EXPECT_DOUBLE_EQ(two.wonSeconds->mean, 32.0);
    // The mean of the plays' own shares, about 0.50; dividing the 12 friends lost by the 30
    // collected would give 0.40.
    EXPECT_DOUBLE_EQ(two.lostShare.mean, (0.2 + 1.0 + 4.0 / 14.0) / 3.0) << "a loss counts as all lost";
}

TEST(LevelSummary, LevelWithoutWinsOrWithOnePlay) {
    // The second loss collected nobody, so its lost share would be 0 / 0 if it were worked out by
    // division.
    const std::vector<LevelOutcome> lost = {Lost(5, 4, 9), Lost(5, 0, 3)};
    auto none = SummarizeLevel(5, lost);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->wins, 0);
    EXPECT_EQ(none->WinRate(), 0.0);
    // Figures over wins alone are left unset when there is no win, rather than averaged to 0.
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

LevelOutcome As(autoplay::Skill skill, LevelOutcome o) {
    o.skill = skill;
    return o;
}

TEST(BalanceFlags, NamesTheLevelsThatStandOutForEachSkill) {
    using autoplay::Skill;
    const auto casual = [](LevelOutcome o) { return As(Skill::Casual, o); };
    // The outcomes are one run's plays, the lines the exact findings expected, in order; no lines
    // means that nothing may be reported.
    struct Case {
        const char* what;
        std::vector<LevelOutcome> outcomes;
        std::vector<std::string> lines;
    };
    // Level 1 aims at 95 %, level 11 at 79 %, level 20 at 65 %, each give or take 10 points.
    const std::vector<Case> cases = {
        {"at the limits", {casual(Won(1, 10, 10, 100, 1.5f, 35)), casual(Won(2, 10, 9, 100, 1.5f, 45))}, {}},
        {"off the line, either way",
         {casual(Won(11, 10, 9, 100, 1.5f, 40)), casual(Lost(11, 10, 9)), casual(Won(20, 10, 3, 100, 1.5f, 40))},
         {"Level 11 (casual): won 1 of 2 plays (50 %), more than 10 points off the aim of 79 %.",
          "Level 20 (casual): won 1 of 1 plays (100 %), more than 10 points off the aim of 65 %."}},
        {"too short and too long, by won plays only",
         {casual(Won(1, 10, 10, 100, 1.5f, 34)), casual(Won(2, 10, 5, 100, 1.5f, 46)), casual(Lost(2, 10, 90))},
         {"Level 1 (casual): a won play lasts 34.0 s, shorter than 35 s.",
          "Level 2 (casual): won 1 of 2 plays (50 %), more than 10 points off the aim of 93 %.",
          "Level 2 (casual): a won play lasts 46.0 s, longer than 45 s."}},
        {"cheaper than the level before by more than 3 points",
         {casual(Won(1, 100, 60, 100, 1.5f, 40)), casual(Won(2, 100, 63, 100, 1.5f, 40)),
          casual(Won(3, 100, 67, 100, 1.5f, 40))},
         {"Level 3 (casual) is easier than level 2: it costs 33 % of the crowd against 37 %."}},
        {"the novice's first levels and the expert's every level",
         {As(Skill::Novice, Lost(3, 5, 9)), As(Skill::Novice, Won(3, 5, 5, 1, 1, 40)), As(Skill::Novice, Lost(4, 5, 9)),
          As(Skill::Expert, Won(9, 5, 5, 1, 1, 60)), As(Skill::Expert, Lost(9, 5, 9))},
         {"Level 3 (novice): won 1 of 2 plays, not more than 50 %.", "Level 9 (expert): lost 1 of 2 plays."}},
        {"skills are not compared with each other",
         {As(Skill::Novice, Won(1, 10, 0, 1, 1, 40)), casual(Won(1, 10, 10, 1, 1, 40))}, {}},
    };
    // The limits themselves pass: wins of 35 s and 45 s, or a drop in cost from 40 % to 37 %, give
    // no finding, while 37 % to 33 % does. The novice's lost play on level 4 and the expert's win
    // of 60 s bring no line either: the novice's win rate is not checked that far, and the limits
    // on play length do not apply to the expert.
    for (const Case& c : cases) {
        auto levels = SummarizeByLevel(c.outcomes);
        EXPECT_EQ(FindOutliers(levels), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace app
