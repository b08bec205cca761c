#pragma once
// The analytics layer as the game calls it: level, advert and game events, each sent with the
// parameters filled in just before.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Plenko::Analytics {

struct StandardParams {
    std::int32_t coins = 0;
    std::int32_t levelNumber = 0;
};

class IAnalyticsManager : public engine::Component {
public:
    // Starts the providers.
    virtual void Init() = 0;
};

template <class TParams> class StandardAnalyticsManager : public IAnalyticsManager {
public:
    // Filled by the caller before each event.
    TParams& GetParams() { return params_; }

    virtual void OnLevelStart() = 0;
    virtual void OnLevelFinish() = 0;
    virtual void OnLevelFail() = 0;
    virtual void OnRevardedVideoButtonClicked(const std::string& placement) = 0;
    virtual void OnRewardedClicked() = 0;
    virtual void OnRewardedEnded() = 0;
    virtual void OnRewardedVideoAvailabilityChangedEvent(bool available) = 0;

private:
    TParams params_;
};

}  // namespace Plenko::Analytics
