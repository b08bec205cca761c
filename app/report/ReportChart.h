#pragma once
// The balance report's picture: friends and time per level above, wins per level below.
#include <filesystem>
#include <span>
#include <string>

#include "app/report/BalanceFlags.h"
#include "app/report/LevelSummary.h"
#include "tools/chart/Chart.h"

namespace app {

chart::LineChart FriendsAndTimeChart(std::span<const LevelSummary> levels, const BalanceLimits& limits);
chart::BarChart WinsChart(std::span<const LevelSummary> levels, const BalanceLimits& limits);

// Both charts one above the other in one PNG; false with `error` naming what failed.
bool SaveReportChart(const std::filesystem::path& file, std::span<const LevelSummary> levels,
                     const BalanceLimits& limits, std::string& error);

}  // namespace app
