/*
 * Compares level summaries with the balance limits and writes a sentence for each figure out of
 * bounds. FindOutliers walks the summaries in the order given and pairs a level with the one
 * before it when both have the same skill; FlagLevel then picks the checks for that skill. The
 * summaries must come grouped by skill and in level order for the comparison with the level before
 * to mean anything.
 */
#include "app/report/BalanceFlags.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {

using autoplay::Skill;

std::string Format(const char* pattern, auto... values) {
    char text[256];
    // A longer sentence is cut at 255 characters and still terminated. The values go through C
    // varargs, so strings must be passed as c_str().
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// "Level 3 (casual)".
std::string Name(const LevelSummary& level) {
    return Format("Level %d (%s)", level.level, std::string(autoplay::SkillName(level.skill)).c_str());
}

void FlagCasual(const LevelSummary& level, const LevelSummary* before, const BalanceLimits& limits,
                std::vector<std::string>& lines) {
    const double target = TargetWinRate(level.level, limits);
    // Too many wins are flagged as well as too few. The tiny margin keeps rounding from flagging a
    // rate right on the edge: with an aim of 95 % and a tolerance of 10 points, 17 wins of 20
    // pass.
    if (std::fabs(level.WinRate() - target) > limits.winTolerance + 1e-9)
        lines.push_back(Format("%s: won %d of %d plays (%.0f %%), more than %.0f points off the aim of %.0f %%.",
                               Name(level).c_str(), level.wins, level.plays, level.WinRate() * 100.0,
                               limits.winTolerance * 100.0, target * 100.0));
    // Without a won time there is no length to judge, and both length checks are skipped.
    if (level.wonSeconds && level.wonSeconds->mean < limits.minSeconds)
        lines.push_back(Format("%s: a won play lasts %.1f s, shorter than %.0f s.", Name(level).c_str(),
                               level.wonSeconds->mean, limits.minSeconds));
    if (level.wonSeconds && level.wonSeconds->mean > limits.maxSeconds)
        lines.push_back(Format("%s: a won play lasts %.1f s, longer than %.0f s.", Name(level).c_str(),
                               level.wonSeconds->mean, limits.maxSeconds));
    // With a drop of 0.03 allowed, a level after one that cost 0.20 is flagged once it costs less
    // than 0.17.
    if (before && level.lostShare.mean < before->lostShare.mean - limits.costDrop - 1e-9)
        lines.push_back(Format("%s is easier than level %d: it costs %.0f %% of the crowd against %.0f %%.",
                               Name(level).c_str(), before->level, level.lostShare.mean * 100.0,
                               before->lostShare.mean * 100.0));
}

void FlagLevel(const LevelSummary& level, const LevelSummary* before, const BalanceLimits& limits,
               std::vector<std::string>& lines) {
    switch (level.skill) {
        case Skill::Casual: FlagCasual(level, before, limits, lines); return;
        case Skill::Novice:
            // The novice must win more than the limit, so at 0.5 a result of 5 out of 10 is
            // flagged.
            if (level.level <= limits.noviceLevels && level.WinRate() <= limits.noviceWinRate)
                lines.push_back(Format("%s: won %d of %d plays, not more than %.0f %%.", Name(level).c_str(),
                                       level.wins, level.plays, limits.noviceWinRate * 100.0));
            return;
        case Skill::Expert:
            if (level.wins < level.plays)
                lines.push_back(Format("%s: lost %d of %d plays.", Name(level).c_str(), level.plays - level.wins,
                                       level.plays));
            return;
    }
}

}  // namespace

double TargetWinRate(int level, const BalanceLimits& limits) {
    // Also keeps the division below from meeting a range of zero.
    if (limits.lastLevel <= limits.firstLevel) return limits.firstWinRate;
    // With the default limits, level 10 lies 9/19 along the line, which gives 0.95 - 0.30 * 9/19,
    // about 0.81. Levels outside the range continue the same line.
    const double along = static_cast<double>(level - limits.firstLevel) / (limits.lastLevel - limits.firstLevel);
    return limits.firstWinRate + (limits.lastWinRate - limits.firstWinRate) * along;
}

std::vector<std::string> FindOutliers(std::span<const LevelSummary> levels, const BalanceLimits& limits) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The first summary of a skill has nothing before it, so it is not compared with the last
        // level of another skill.
        const LevelSummary* before = i > 0 && levels[i - 1].skill == levels[i].skill ? &levels[i - 1] : nullptr;
        FlagLevel(levels[i], before, limits, lines);
    }
    return lines;
}

}  // namespace app
