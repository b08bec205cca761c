#pragma once
// Hands events to the install-attribution service, every value as its default text.
#include "game/services/analytics/IAnalyticsProvider.h"

namespace Plenko::Analytics {

class AttributionProvider : public IAnalyticsProvider {
public:
    void Init() override {}
    void SendEvents(const std::string& eventName, const EventParameters& parameters) override;
};

}  // namespace Plenko::Analytics
