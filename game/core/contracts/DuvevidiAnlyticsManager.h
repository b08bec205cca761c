/*
 * Extends the reusable analytics layer with the game's own parameters and events. The base
 * template keeps one DuvevidiParams object, which callers fill through GetParams before raising an
 * event; the base does not clear it in between, so a value left unset may be that of an earlier
 * event.
 */
#pragma once
// The game's own analytics events and parameters.
#include <cstdint>

#include "game/core/contracts/AnalyticsManager.h"

namespace Duvevidi::Analytics {

struct DuvevidiParams : Plenko::Analytics::StandardParams {
    std::int32_t skinId = 0;
    std::int32_t colorId = 0;
    std::int32_t reward = 0;
    std::int32_t levelTime = 0;
    float roadValue = 0.0f;
    float multiplier = 0.0f;
    std::int32_t collectedFriends = 0;
    std::int32_t savedFriends = 0;
};

class DuvevidiAnlyticsManager : public Plenko::Analytics::StandardAnalyticsManager<DuvevidiParams> {
public:
    virtual void OnNextButtonClick() = 0;
    virtual void OnChooseSkinButtonClick() = 0;
    virtual void OnChooseColorButtonClick() = 0;
    virtual void OnHitObstacle(int id) = 0;
};

}  // namespace Duvevidi::Analytics
