// Plays side by side in processes of their own come back whole and in order, and a failed one is
// named with its error, as they do when run one after the other.
#include <gtest/gtest.h>

#include "app/report/PlayPool.h"

namespace app {
namespace {

TEST(PlayPool, OutcomesComeBackInOrderAndAFailureIsNamed) {
    std::vector<PlayJob> plays;
    for (int i = 0; i < 7; ++i)
        plays.push_back([i](std::string& error) -> std::optional<LevelOutcome> {
            if (i == 5) {
                error = "no end screen for play 5";
                return std::nullopt;
            }
            return LevelOutcome{i + 1, i % 2 == 0, 10 + i, 9, 12, 100 * i, 1.25f + i, 30.5f + i, autoplay::Skill::Novice};
        });
    for (int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        std::vector<LevelOutcome> got;
        std::size_t failed = 0;
        std::string error;
        auto done = [&](std::size_t i, const LevelOutcome& o) {
            EXPECT_EQ(i, got.size());
            got.push_back(o);
        };
        EXPECT_FALSE(RunPlays(plays, jobs, done, failed, error));
        EXPECT_EQ(failed, 5u);
        EXPECT_EQ(error, "no end screen for play 5");
        ASSERT_EQ(got.size(), 5u) << "the plays before the failed one";
        const LevelOutcome& o = got[4];
        EXPECT_EQ(o.level, 5);
        EXPECT_TRUE(o.win);
        EXPECT_EQ(o.friendsCollected, 14);
        EXPECT_EQ(o.coins, 400);
        EXPECT_FLOAT_EQ(o.multiplier, 5.25f);
        EXPECT_FLOAT_EQ(o.seconds, 34.5f);
        EXPECT_EQ(o.skill, autoplay::Skill::Novice);

        plays.erase(plays.begin() + 5);
        got.clear();
        EXPECT_TRUE(RunPlays(plays, jobs, done, failed, error)) << error;
        EXPECT_EQ(got.size(), 6u);
        plays.insert(plays.begin() + 5, [](std::string& e) -> std::optional<LevelOutcome> {
            e = "no end screen for play 5";
            return std::nullopt;
        });
    }
}

}  // namespace
}  // namespace app
