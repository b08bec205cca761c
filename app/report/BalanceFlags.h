#pragma once
// The lines of a balance report that point at levels worth a designer's look.
#include <span>
#include <string>
#include <vector>

#include "app/report/LevelSummary.h"

namespace app {

// What the levels are tuned to. The casual player sets the curve; the novice must still get
// through the first levels, and the expert through all of them.
struct BalanceLimits {
    double minSeconds = 35.0;  // a won casual play shorter than this is over before it gets going
    double maxSeconds = 45.0;  // ... longer than this drags
    double costDrop = 0.03;    // a level may cost this much less of the crowd than the one before it
    int firstLevel = 1, lastLevel = 20;
    double firstWinRate = 0.95, lastWinRate = 0.65;  // the casual win rate falls on a line between these
    double winTolerance = 0.10;                      // ... and stays this close to it
    int noviceLevels = 3;          // the first levels a novice wins ...
    double noviceWinRate = 0.5;    // ... more often than this
};

// The casual win rate aimed at for `level`.
double TargetWinRate(int level, const BalanceLimits& limits);

// One sentence per finding, skill by skill in level order; empty when nothing stands out. A
// level's cost is the mean share of the collected friends lost (a lost run counting as all
// lost), so it should rise from one level to the next.
std::vector<std::string> FindOutliers(std::span<const LevelSummary> levels, const BalanceLimits& limits = {});

}  // namespace app
