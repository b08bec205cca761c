/*
 * Runs the whole chain with the real bot, from a plan of one level and one seed to the report and
 * chart on disk, then makes the bot run out of time.
 */
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "app/report/BalanceReport.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(ReportCommand, TheBotPlaysALevelIntoAReport) {
    engine::testing::TempFolder folder;
    AppOptions options;
    options.report = (folder.Path() / "balance.md").string();
    options.date = "2027-05-06";
    std::string error;
    ASSERT_TRUE(MakeBalanceReport(options, {1, 1, {{autoplay::Skill::Casual, {5}}}}, PlayWithBot, error)) << error;
    const std::string md = engine::testing::ReadFile(folder.Path() / "balance.md");
    EXPECT_NE(md.find("\n| 1 | casual | 1/1 "), std::string::npos) << "a casual player wins the first level\n" << md;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "balance.png"));

    options.frameTime = 400.0f;  // past the bot's time limit for a level after one frame
    EXPECT_FALSE(MakeBalanceReport(options, {3, 3, {{autoplay::Skill::Expert, {9}}}}, PlayWithBot, error));
    // Only the prefix is checked: MakeBalanceReport puts level, skill and seed before the message
    // of the failed play.
    EXPECT_TRUE(error.starts_with("level 3, expert, seed 9: ")) << error;
}

}  // namespace
}  // namespace app
