#pragma once
// What the runner hands to its animation when a run ends.
#include <cstdint>

namespace Duvevidi::Player {

enum class RunEndType : std::int32_t { Win = 0, Lose = 1 };

struct RunEndResult {
    RunEndType runEndType = RunEndType::Win;
    int danceIndex = 0;
    int failIndex = 0;
};

}  // namespace Duvevidi::Player
