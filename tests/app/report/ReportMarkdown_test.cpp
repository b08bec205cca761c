/*
 * Checks the report text alone, without files: a head that tells how the run was made, a table
 * with one row per level and skill, and the findings. The setup supplies the head and the
 * summaries the rows.
 */
#include <gtest/gtest.h>

#include "app/report/ReportMarkdown.h"

namespace app {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using autoplay::Skill;

TEST(ReportMarkdown, TellsHowItWasMadeAndGivesOneRowALevelAndSkill) {
    const std::vector<LevelOutcome> outcomes = {
        {1, true, 12, 10, 20, 120, 1.5f, 24.25f}, {1, true, 16, 15, 20, 140, 1.8f, 26.0f},
        {2, false, 6, 0, 18, 30, 1.0f, 11.0f},   {2, false, 6, 0, 18, 30, 1.0f, 11.0f},
        {1, true, 10, 5, 20, 90, 1.2f, 40.0f, Skill::Novice},
    };
    auto levels = SummarizeByLevel(outcomes);
    const ReportSetup setup{{{Skill::Expert, {7, 8}}, {Skill::Novice, {1, 2, 3, 4, 5}}},
                            1.0f / 60.0f, "2027-03-04", "duvevidi --report out.md --seed 7 --seeds 2", "out.png"};
    const std::vector<std::string> findings = {"Level 2: won 0 of 2 plays, below 50 %."};
    const std::string md = ReportMarkdown(setup, levels, findings);

    EXPECT_TRUE(md.starts_with("# Balance report\n")) << md;
    // Two seeds are listed, five in a row shortened to 1–5. On level 1 the expert's lost shares
    // are 2/12 and 1/16, whose mean prints as 11 %. A range follows a mean only where plays
    // differ, so the two equal losses on level 2 show none, and figures over wins alone become a
    // dash there.
    for (const char* part : {"levels 1–2, expert on seeds 7, 8; novice on seeds 1–5, a frame time of 1/60 s, game date 2027-03-04",
                             "```sh\nduvevidi --report out.md --seed 7 --seeds 2\n```", "](out.png)",
                             "| 1 | novice | 1/1 (100 %) | 50 % | 10.0 of 20 | 5.0 | 90 | x 1.20 | 40.0 | 40.0 |\n"
                             "| 1 | expert | 2/2 (100 %) | 11 % | 14.0 (12–16) of 20 | 1.5 (1–2) | 130 (120–140) | x 1.65 (1.5–1.8) | 25.1 (24.2–26.0) | 25.1 (24.2–26.0) |\n"
                             "| 2 | expert | 0/2 (0 %) | 100 % | 6.0 of 18 | 6.0 | 30 | — | 11.0 | — |",
                             "## Findings\n\n- Level 2: won 0 of 2 plays, below 50 %.\n"})
        EXPECT_TRUE(Has(md, part)) << part << "\n in:\n" << md;

    // The head names casual although the summaries hold no casual play.
    const std::string quiet = ReportMarkdown({{{Skill::Casual, {3}}}, 0.02f, "2027-03-04", "x", "c.png"}, levels, {});
    EXPECT_TRUE(Has(quiet, "casual on seed 3, a frame time of 0.02 s")) << quiet;
    EXPECT_TRUE(Has(quiet, "Nothing stands out."));
}

}  // namespace
}  // namespace app
