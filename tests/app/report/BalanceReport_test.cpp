/*
 * Checks how command-line options become a plan of levels, skills and seeds, and how carrying out
 * that plan yields either one Markdown report or an error naming the play that failed. No real
 * game runs: fake level players are passed in, and the main one logs the options it receives and
 * can be told to fail at one level and seed. The assertions then read that log, the report on disk
 * and the error text.
 */
#include <gtest/gtest.h>

#include "app/report/BalanceReport.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using autoplay::Skill;

TEST(BalanceReport, PlansEveryLevelForEachSkillWithSeedsCountingUp) {
    std::string error;
    auto options = ParseOptions({"--report", "b.md", "--seed", "7", "--seeds", "2"}, error);
    ASSERT_TRUE(options) << error;
    const ReportPlan plan = DefaultReportPlan(*options);
    EXPECT_EQ(plan.firstLevel, 1);
    EXPECT_EQ(plan.lastLevel, 20);
    ASSERT_EQ(plan.skills.size(), 1u) << "the expert alone when no skill is named";
    EXPECT_EQ(plan.skills[0].skill, Skill::Expert);
    // Seeds count up from --seed for --seeds plays, so 7 and 2 give 7 and 8.
    EXPECT_EQ(plan.skills[0].seeds, (std::vector<std::uint64_t>{7, 8}));
    EXPECT_EQ(DefaultReportPlan(*ParseOptions({"--report", "b.md"}, error)).skills[0].seeds.size(), 3u);

    auto bySkill = ParseOptions({"--report", "b.md", "--skill", "casual,novice", "--seeds", "3,1"}, error);
    ASSERT_TRUE(bySkill) << error;
    const ReportPlan two = DefaultReportPlan(*bySkill);
    ASSERT_EQ(two.skills.size(), 2u);
    EXPECT_EQ(two.skills[0].skill, Skill::Casual);
    // Counts in --seeds pair with the skills by position: casual gets 3, novice 1. Without --seed
    // both skills start from seed 1.
    EXPECT_EQ(two.skills[0].seeds, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(two.skills[1].skill, Skill::Novice);
    EXPECT_EQ(two.skills[1].seeds, (std::vector<std::uint64_t>{1}));
    const ReportPlan same = DefaultReportPlan(*ParseOptions({"--report", "b.md", "--skill", "casual,expert"}, error));
    EXPECT_EQ(same.skills[1].seeds.size(), 3u) << "one count serves every skill";
}

// Each play must start from an empty save of its own: one play's unlocks or coins would
// otherwise change the next one's figures.
TEST(BalanceReport, PlaysEachLevelAndSeedOnItsOwnSaveAndNamesAFailedPlay) {
    engine::testing::TempFolder folder;
    AppOptions options;
    options.report = (folder.Path() / "balance.md").string();
    options.date = "2027-05-06";
    std::vector<AppOptions> asked;
    std::vector<bool> emptyAtStart;
    std::string failAt;
    // Captures by reference, so setting failAt later makes this same player fail.
    const LevelPlayer play = [&](const AppOptions& o, std::string& error) -> std::optional<std::vector<LevelOutcome>> {
        asked.push_back(o);
        emptyAtStart.push_back(std::filesystem::is_empty(*o.dataDir));
        // Leaves a file behind, so a folder handed to a second play would no longer count as
        // empty.
        engine::testing::WriteFile(*o.dataDir / "prefs.sqlite3", "saved");
        if (failAt == std::to_string(o.startLevel) + "/" + std::to_string(o.seed)) {
            error = "the finish screen never opened";
            return std::nullopt;
        }
        return std::vector<LevelOutcome>{{o.startLevel, true, 10, 9, 12, 100, 1.5f, 25.0f}};
    };
    std::string error;
    // Two levels times two seeds make four plays, with the seeds running inside the level: 1/7,
    // 1/8, 2/7, 2/8.
    ASSERT_TRUE(MakeBalanceReport(options, {1, 2, {{Skill::Expert, {7, 8}}}}, play, error)) << error;

    ASSERT_EQ(asked.size(), 4u);
    std::vector<std::pair<int, std::uint64_t>> order;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const AppOptions& o = asked[i];
        order.emplace_back(o.startLevel, o.seed);
        EXPECT_TRUE(o.headless && o.autoplay && o.seedGiven && o.levels == 1 && o.report.empty());
        EXPECT_EQ(o.skills, std::vector<Skill>{Skill::Expert});
        EXPECT_EQ(o.date, "2027-05-06");
        EXPECT_TRUE(emptyAtStart[i]) << "play " << i;
        EXPECT_FALSE(std::filesystem::exists(*o.dataDir)) << "a play's save is removed afterwards";
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(o.dataDir, asked[j].dataDir);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, std::uint64_t>>{{1, 7}, {1, 8}, {2, 7}, {2, 8}}));
    const std::string md = engine::testing::ReadFile(options.report);
    // The options set neither seed nor skill, so the command in the report has to come from the
    // plan: seeds 7 and 8 become a start of 7 and a count of 2.
    EXPECT_NE(md.find("--seed 7 --skill expert --seeds 2 --date 2027-05-06\n"), std::string::npos) << md;
    EXPECT_NE(md.find("\n| 2 | expert | 2/2 (100 %) | "), std::string::npos) << md;

    options.report = (folder.Path() / "failed.md").string();
    // Fails the last of the four plays, so three good outcomes are already in hand when the run is
    // given up.
    failAt = "2/8";
    EXPECT_FALSE(MakeBalanceReport(options, {1, 2, {{Skill::Expert, {7, 8}}}}, play, error));
    EXPECT_EQ(error, "level 2, expert, seed 8: the finish screen never opened");
    EXPECT_FALSE(std::filesystem::exists(options.report)) << "no report from a partial run";

    const LevelPlayer wrongLevel = [](const AppOptions&, std::string&) -> std::optional<std::vector<LevelOutcome>> {
        return std::vector<LevelOutcome>{{4, true}};
    };
    EXPECT_FALSE(MakeBalanceReport(options, {3, 3, {{Skill::Novice, {1}}}}, wrongLevel, error));
    EXPECT_EQ(error, "level 3, novice, seed 1: the bot played level 4 instead");
}

}  // namespace
}  // namespace app
