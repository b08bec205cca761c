#pragma once
// The autoplay bot as a whole: it plays the real game through the primary pointer only, the way a
// person would, and tells how each level ended.
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/autoplay/LevelOutcome.h"

namespace app {

// Runs a headless session with the bot (options.autoplay, options.levels, options.startLevel,
// options.seed, options.skills: the first, the expert when none, options.dataDir ...). Returns
// the outcome of each level played, or nothing with `error` filled when the run could not be
// completed. Outcomes with `error` filled: the levels were played but writes to the save failed.
std::optional<std::vector<LevelOutcome>> PlayWithBot(const AppOptions& options, std::string& error);

// --autoplay: plays with the bot and prints one summary line a level; 0, or 1 with a message.
int RunAutoplay(const AppOptions& options);

}  // namespace app
