/*
 * Checks that one call writes both the Markdown report and its PNG chart, and that a failed write
 * is told with the path.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include "app/report/ReportFiles.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(ReportFiles, WritesTheReportBesideItsChartOrNamesTheFile) {
    engine::testing::TempFolder folder;
    const std::vector<LevelOutcome> outcomes = {{1, true, 10, 9, 12, 100, 1.4f, 25.0f}};
    const ReportSetup setup{{{autoplay::Skill::Expert, {1}}}, 1.0f / 60.0f, "2027-01-01", "duvevidi --report balance.md", {}};
    std::string error;
    ASSERT_TRUE(WriteReportFiles(folder.Path() / "balance.md", setup, outcomes, error)) << error;
    const std::string md = engine::testing::ReadFile(folder.Path() / "balance.md");
    // The setup leaves the chart's name empty, so the link is taken from the report's own name,
    // with .md turned into .png and no folder.
    EXPECT_NE(md.find("](balance.png)"), std::string::npos) << md;
    EXPECT_NE(md.find("| 1 | expert | 1/1 (100 %) |"), std::string::npos) << md;
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info((folder.Path() / "balance.png").c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 900);
    EXPECT_EQ(height, 960) << "two charts, one above the other";

    // This folder is never created, so the write has to fail.
    const auto missing = folder.Path() / "missing";
    EXPECT_FALSE(WriteReportFiles(missing / "balance.md", setup, outcomes, error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace app
