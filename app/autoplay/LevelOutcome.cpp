/*
 * Formats one level's outcome as a single line with no line break at its end; snprintf cuts text
 * beyond 199 characters to fit the buffer.
 */
#include "app/autoplay/LevelOutcome.h"

#include <cstdio>

namespace app {

std::string SummaryLine(const LevelOutcome& o) {
    char line[200];
    std::snprintf(line, sizeof line, "level %d: %s, friends %d collected / %d saved / %d placed, coins %d, x%.1f, %.1f s",
                  o.level, o.win ? "won" : "lost", o.friendsCollected, o.friendsSaved, o.friendsPlaced, o.coins,
                  static_cast<double>(o.multiplier), static_cast<double>(o.seconds));
    return line;
}

}  // namespace app
