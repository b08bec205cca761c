#pragma once
// The lines of a balance report that point at levels worth a designer's look.
#include <span>
#include <string>
#include <vector>

#include "app/report/LevelSummary.h"

namespace app {

struct BalanceLimits {
    double minWinRate = 0.5;
    double minSeconds = 20.0;  // a won level shorter than this is over before it gets going
    double maxSeconds = 40.0;  // ... longer than this drags
    double difficultyDrop = 0.05;  // a level may be this much easier than the one before it
};

// One sentence per finding, in level order; empty when nothing stands out. Difficulty is the
// mean share of the collected friends lost (a lost run counting as all lost), so it should rise
// from one level to the next.
std::vector<std::string> FindOutliers(std::span<const LevelSummary> levels, const BalanceLimits& limits = {});

}  // namespace app
