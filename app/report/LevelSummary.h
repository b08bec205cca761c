#pragma once
// Per-level figures over several plays of the bot: what the balance report tabulates.
#include <optional>
#include <span>
#include <vector>

#include "app/autoplay/Autoplay.h"

namespace app {

// Mean and range of one figure over a set of plays.
struct Spread {
    double mean = 0.0;
    double min = 0.0;
    double max = 0.0;
};

struct LevelSummary {
    int level = 0;
    autoplay::Skill skill = autoplay::Skill::Expert;
    int plays = 0;
    int wins = 0;
    Spread friendsCollected;
    Spread friendsLost;      // collected but not saved to the end: knocked out on the road
    Spread friendsPlaced;
    Spread coins;
    Spread seconds;
    Spread lostShare;        // share of the collected friends lost; a lost run counts as all lost
    std::optional<Spread> multiplier;  // over won plays only: a loss always reads 1
    std::optional<Spread> wonSeconds;  // how long the level lasts when it is played to the end

    double WinRate() const { return plays == 0 ? 0.0 : static_cast<double>(wins) / plays; }
};

int FriendsLost(const LevelOutcome& outcome);

// Summarises plays of one level by one skill; nothing when there are none.
std::optional<LevelSummary> SummarizeLevel(int level, std::span<const LevelOutcome> outcomes,
                                           autoplay::Skill skill = autoplay::Skill::Expert);

// One summary per skill and level that was played: skill by skill, from the novice up, each in
// rising level order.
std::vector<LevelSummary> SummarizeByLevel(std::span<const LevelOutcome> outcomes);

}  // namespace app
