#pragma once
// The game's analytics parameters, written by the flow controller before each event.
#include <cstdint>

#include "game/services/analytics/StandardParams.h"

namespace Duvevidi::Analytics {

struct DuvevidiParams : Plenko::Analytics::StandardParams {
    // Only the store's unlocks set these two, so level events carry the last unlock's index.
    std::int32_t skinId = 0;
    std::int32_t colorId = 0;
    std::int32_t reward = 0;
    std::int32_t levelTime = 0;
    float roadValue = 0.0f;
    float multiplier = 0.0f;
    std::int32_t collectedFriends = 0;
    std::int32_t savedFriends = 0;
};

}  // namespace Duvevidi::Analytics
