#pragma once
// The balance report's picture: each skill's crowd cost and won play time per level above, its
// win rate per level below, beside the lines they are tuned to.
#include <filesystem>
#include <span>
#include <string>

#include "app/report/BalanceFlags.h"
#include "app/report/LevelSummary.h"
#include "tools/chart/Chart.h"

namespace app {

chart::LineChart CostAndTimeChart(std::span<const LevelSummary> levels, const BalanceLimits& limits);
chart::LineChart WinsChart(std::span<const LevelSummary> levels, const BalanceLimits& limits);

// Both charts one above the other in one PNG; false with `error` naming what failed.
bool SaveReportChart(const std::filesystem::path& file, std::span<const LevelSummary> levels,
                     const BalanceLimits& limits, std::string& error);

}  // namespace app
