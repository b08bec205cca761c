#pragma once
// `--report FILE.md`: the balance report made by the autoplay bot.
#include "app/AppOptions.h"

namespace app {

// Prints where the report went, or the error; returns the exit code.
int RunReport(const AppOptions& options);

}  // namespace app
