#pragma once
// Starts a headless game with the run's trace attached before any of the game's code runs: the
// store's writes, analytics and warnings, with the data folder's name left out.
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/TraceOutput.h"

namespace app {

// False with `error` filled when the trace cannot be written or the game cannot start.
bool StartTracedSession(GameSession& session, TraceOutput& trace, const AppOptions& options, std::string& error);

}  // namespace app
