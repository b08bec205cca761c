#pragma once
// The autoplay bot as a whole: it plays the real game through the primary pointer only, the way a
// person would, and tells how each level ended.
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace app {

// How one level played by the bot ended, as its end screen showed it.
struct LevelOutcome {
    int level = 0;
    bool win = false;
    int friendsCollected = 0;
    int friendsSaved = 0;
    int friendsPlaced = 0;
    int coins = 0;
    float multiplier = 1.0f;
    float seconds = 0.0f;  // game time from the first tap to the end screen
};

// Runs a headless session with the bot (options.autoplay, options.levels, options.startLevel,
// options.seed, options.dataDir ...). Returns the outcome of each level played, or nothing with
// `error` filled when the run could not be completed.
std::optional<std::vector<LevelOutcome>> PlayWithBot(const AppOptions& options, std::string& error);

// One line of the run's summary: level, result, friends, coins, multiplier, seconds.
std::string SummaryLine(const LevelOutcome& outcome);

// --autoplay: plays with the bot and prints one summary line a level; 0, or 1 with a message.
int RunAutoplay(const AppOptions& options);

}  // namespace app
