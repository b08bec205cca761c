#pragma once
// Builds nothing itself: hands each event to every provider in order and logs it. It also knows
// who the player is (the id and first day, made on the first start and kept for good).
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/services/analytics/DefaultParams.h"
#include "game/services/analytics/EventParameters.h"
#include "game/services/analytics/IAnalyticsProvider.h"

namespace Plenko::Analytics {

class IAnalyticsManager : public engine::Component {
public:
    std::vector<engine::Ref<IAnalyticsProvider>> providers;  // in the order events reach them

    void Reflect(engine::Reflector& r) override;

    // Starts the providers and reads (or makes) who the player is.
    virtual void Init();

    const struct DefaultParams& DefaultParams() const { return defaultParams_; }
    void SendEvents(const std::string& eventName, const EventParameters& parameters);
    std::string GetUserId() const;
    std::chrono::sys_seconds GetUserCreated() const;

private:
    struct DefaultParams defaultParams_;
};

}  // namespace Plenko::Analytics
