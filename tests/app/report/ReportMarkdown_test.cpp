/*
 * Checks the report text as a pure function of setup, summaries and findings, with no files
 * involved.
 */
#include <gtest/gtest.h>

#include "app/report/ReportMarkdown.h"

namespace app {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReportMarkdown, TellsHowItWasMadeAndGivesOneRowALevel) {
    const std::vector<LevelOutcome> outcomes = {
        {1, true, 12, 10, 20, 120, 1.5f, 24.25f}, {1, true, 16, 15, 20, 140, 1.8f, 26.0f},
        {2, false, 6, 0, 18, 30, 1.0f, 11.0f},   {2, false, 6, 0, 18, 30, 1.0f, 11.0f},
    };
    auto levels = SummarizeByLevel(outcomes);
    const ReportSetup setup{{7, 8}, 1.0f / 60.0f, "2027-03-04", "duvevidi --report out.md --seed 7 --seeds 2", "out.png"};
    const std::vector<std::string> findings = {"Level 2: won 0 of 2 plays, below 50 %."};
    const std::string md = ReportMarkdown(setup, levels, findings);

    EXPECT_TRUE(md.starts_with("# Balance report\n")) << md;
    // Row 1 shows means with their range: friends (12 + 16) / 2 = 14.0, lost 2 and 1 giving 1.5,
    // multiplier (1.5 + 1.8) / 2 = 1.65. Row 2 has two equal plays, so the ranges drop out, and no
    // win, so the multiplier is a dash.
    for (const char* part : {"levels 1–2, seeds 7, 8, a frame time of 1/60 s, game date 2027-03-04",
                             "```sh\nduvevidi --report out.md --seed 7 --seeds 2\n```", "](out.png)",
                             "| 1 | 2/2 | 14.0 (12–16) of 20 | 1.5 (1–2) | 130 (120–140) | x 1.65 (1.5–1.8) | 25.1 (24.2–26.0) |",
                             "| 2 | 0/2 | 6.0 of 18 | 6.0 | 30 | — | 11.0 |",
                             "## Findings\n\n- Level 2: won 0 of 2 plays, below 50 %.\n"})
        EXPECT_TRUE(Has(md, part)) << part << "\n in:\n" << md;

    // Findings are taken as passed: level 2 still has no win here, but an empty list reads as
    // nothing standing out. A single seed also changes the wording to the singular.
    const std::string quiet = ReportMarkdown({{3}, 0.02f, "2027-03-04", "x", "c.png"}, levels, {});
    EXPECT_TRUE(Has(quiet, "seed 3, a frame time of 0.02 s")) << quiet;
    EXPECT_TRUE(Has(quiet, "Nothing stands out."));
}

}  // namespace
}  // namespace app
