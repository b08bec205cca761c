#pragma once
// How one level played by the bot ended, as its end screen showed it, and its line in a run's
// summary.
#include <string>

#include "app/autoplay/Skill.h"

namespace app {

struct LevelOutcome {
    int level = 0;
    bool win = false;
    int friendsCollected = 0;
    int friendsSaved = 0;
    int friendsPlaced = 0;
    int coins = 0;
    float multiplier = 1.0f;
    float seconds = 0.0f;  // game time from the first tap to the end screen
    autoplay::Skill skill = autoplay::Skill::Expert;  // of the bot that played
};

// One line of the run's summary: level, result, friends, coins, multiplier, seconds.
std::string SummaryLine(const LevelOutcome& outcome);

}  // namespace app
