/*
 * Turns a flat list of bot plays into one row of figures per skill and level. SummarizeByLevel
 * finds which pairs occur and hands each to SummarizeLevel, which filters the plays and runs
 * SpreadOf once per figure. Figures that make sense for a won play alone come from a second,
 * narrower list that may be empty.
 */
#include "app/report/LevelSummary.h"

#include <algorithm>
#include <functional>
#include <set>

namespace app {
namespace {

using Figure = std::function<double(const LevelOutcome&)>;

// The range starts from the first play rather than from zero, so a minimum above 0 is kept.
// Returning early on an empty list also avoids dividing by zero.
std::optional<Spread> SpreadOf(const std::vector<const LevelOutcome*>& plays, const Figure& figure) {
    if (plays.empty()) return std::nullopt;
    Spread s{0.0, figure(*plays.front()), figure(*plays.front())};
    for (const LevelOutcome* play : plays) {
        const double v = figure(*play);
        s.mean += v;
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
    }
    s.mean /= static_cast<double>(plays.size());
    return s;
}

// With 20 friends collected and 15 saved, a won play gives 5 / 20 = 0.25. A win with nothing
// collected counts as 0 instead of dividing by zero.
double LostShare(const LevelOutcome& o) {
    if (!o.win) return 1.0;
    return o.friendsCollected == 0 ? 0.0 : static_cast<double>(FriendsLost(o)) / o.friendsCollected;
}

}  // namespace

int FriendsLost(const LevelOutcome& outcome) {
    return outcome.friendsCollected - outcome.friendsSaved;
}

std::optional<LevelSummary> SummarizeLevel(int level, std::span<const LevelOutcome> outcomes, autoplay::Skill skill) {
    // Both lists point into `outcomes`, so nothing is copied.
    std::vector<const LevelOutcome*> plays;
    std::vector<const LevelOutcome*> won;
    for (const LevelOutcome& o : outcomes) {
        if (o.level != level || o.skill != skill) continue;
        plays.push_back(&o);
        if (o.win) won.push_back(&o);
    }
    if (plays.empty()) return std::nullopt;

    LevelSummary s;
    s.level = level;
    s.skill = skill;
    s.plays = static_cast<int>(plays.size());
    s.wins = static_cast<int>(won.size());
    // The plays are known not to be empty here, so these spreads can be dereferenced.
    s.friendsCollected = *SpreadOf(plays, [](const LevelOutcome& o) { return o.friendsCollected; });
    s.friendsLost = *SpreadOf(plays, [](const LevelOutcome& o) { return FriendsLost(o); });
    s.friendsPlaced = *SpreadOf(plays, [](const LevelOutcome& o) { return o.friendsPlaced; });
    s.coins = *SpreadOf(plays, [](const LevelOutcome& o) { return o.coins; });
    s.seconds = *SpreadOf(plays, [](const LevelOutcome& o) { return o.seconds; });
    s.lostShare = *SpreadOf(plays, LostShare);
    // Left optional, since every play may have been lost.
    s.multiplier = SpreadOf(won, [](const LevelOutcome& o) { return o.multiplier; });
    s.wonSeconds = SpreadOf(won, [](const LevelOutcome& o) { return o.seconds; });
    return s;
}

std::vector<LevelSummary> SummarizeByLevel(std::span<const LevelOutcome> outcomes) {
    // The set drops repeats and sorts by skill, then level, which gives the summaries their order.
    std::set<std::pair<autoplay::Skill, int>> played;
    for (const LevelOutcome& o : outcomes) played.insert({o.skill, o.level});
    std::vector<LevelSummary> summaries;
    for (const auto& [skill, level] : played) summaries.push_back(*SummarizeLevel(level, outcomes, skill));
    return summaries;
}

}  // namespace app
