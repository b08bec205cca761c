#pragma once
// Hands events, values unchanged, to the second app-analytics service and has it send at once.
#include "game/services/analytics/IAnalyticsProvider.h"

namespace Plenko::Analytics {

class MetricsProvider : public IAnalyticsProvider {
public:
    void Init() override {}
    void SendEvents(const std::string& eventName, const EventParameters& parameters) override;
};

}  // namespace Plenko::Analytics
