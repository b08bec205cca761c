#pragma once
// The balance report: the bot plays a range of levels with several seeds, each play on a fresh
// save, and the figures go into FILE.md with a chart in FILE.png beside it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/autoplay/Autoplay.h"
#include "app/report/ReportMarkdown.h"

namespace app {

struct ReportPlan {
    int firstLevel = 1;
    int lastLevel = 20;
    std::vector<SkillSeeds> skills;
};

// Every level for each of options.skills (the expert when none), with options.reportSeeds seeds
// counting up from options.seed (one count for every skill, or one for all).
ReportPlan DefaultReportPlan(const AppOptions& options);

// Plays one headless run as the options say (PlayWithBot).
using LevelPlayer = std::function<std::optional<std::vector<LevelOutcome>>(const AppOptions&, std::string&)>;

// Plays each level of the plan once per skill and seed on a fresh save, then writes
// options.report and its chart; false with `error` naming what failed (the level, skill and seed
// of a play that could not be completed, or the file).
bool MakeBalanceReport(const AppOptions& options, const ReportPlan& plan, const LevelPlayer& play, std::string& error);

}  // namespace app
