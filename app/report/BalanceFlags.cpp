/*
 * Compares each level's summary with fixed limits and with the summary before it, adding a
 * sentence for every limit crossed. One level can give several lines, and they keep the order of
 * the input. Without a won play there is no won time, so the time checks are skipped.
 */
#include "app/report/BalanceFlags.h"

#include <cstdio>

namespace app {
namespace {

// snprintf cuts text beyond 255 characters. The values pass through C varargs, so their types must
// fit the pattern.
std::string Format(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

void FlagLevel(const LevelSummary& level, const LevelSummary* before, const BalanceLimits& limits,
               std::vector<std::string>& lines) {
    if (level.WinRate() < limits.minWinRate)
        lines.push_back(Format("Level %d: won %d of %d plays, below %.0f %%.", level.level, level.wins, level.plays,
                               limits.minWinRate * 100.0));
    if (level.wonSeconds && level.wonSeconds->mean < limits.minSeconds)
        lines.push_back(Format("Level %d: a won play lasts %.1f s, shorter than %.0f s.", level.level,
                               level.wonSeconds->mean, limits.minSeconds));
    if (level.wonSeconds && level.wonSeconds->mean > limits.maxSeconds)
        lines.push_back(Format("Level %d: a won play lasts %.1f s, longer than %.0f s.", level.level,
                               level.wonSeconds->mean, limits.maxSeconds));
    // With a drop of 0.05 and a cost of 0.30 before, 0.24 is flagged but 0.27 is not.
    if (before && level.lostShare.mean < before->lostShare.mean - limits.difficultyDrop)
        lines.push_back(Format("Level %d is easier than level %d: it costs %.0f %% of the crowd against %.0f %%.",
                               level.level, before->level, level.lostShare.mean * 100.0,
                               before->lostShare.mean * 100.0));
}

}  // namespace

std::vector<std::string> FindOutliers(std::span<const LevelSummary> levels, const BalanceLimits& limits) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < levels.size(); ++i)
        FlagLevel(levels[i], i == 0 ? nullptr : &levels[i - 1], limits, lines);
    return lines;
}

}  // namespace app
