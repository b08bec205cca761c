#pragma once
// Plays run side by side, each in a process of its own: a play's session, physics and random
// numbers are the process's, so separate processes are the one way to run several at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/LevelOutcome.h"

namespace app {

// One play: its outcome, or nothing with `error` filled.
using PlayJob = std::function<std::optional<LevelOutcome>(std::string& error)>;

// Runs every job, at most `jobs` at a time (one: in this process, in order), and calls `done`
// with each outcome in the jobs' order. Stops at the first job that fails, with its index and
// error; returns true when all succeeded.
bool RunPlays(const std::vector<PlayJob>& plays, int jobs, const std::function<void(std::size_t, const LevelOutcome&)>& done,
              std::size_t& failed, std::string& error);

}  // namespace app
