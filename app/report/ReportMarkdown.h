#pragma once
// The balance report as Markdown: how it was made, one table row per level, the findings.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/report/LevelSummary.h"

namespace app {

// The seeds one skill plays every level with.
struct SkillSeeds {
    autoplay::Skill skill = autoplay::Skill::Expert;
    std::vector<std::uint64_t> seeds;
};

struct ReportSetup {
    std::vector<SkillSeeds> skills;
    float frameTime = 1.0f / 60.0f;
    std::string date;       // the UTC date the game saw
    std::string command;    // the command line that makes this report again
    std::string chartFile;  // the chart's file name, beside the report
};

std::string ReportMarkdown(const ReportSetup& setup, std::span<const LevelSummary> levels,
                           std::span<const std::string> findings);

}  // namespace app
