#pragma once
// Passes analytics events on to one analytics service, in that service's own form.
#include <string>

#include "engine/scene/Component.h"
#include "game/services/analytics/EventParameters.h"

namespace Plenko::Analytics {

class IAnalyticsProvider : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void SendEvents(const std::string& eventName, const EventParameters& parameters) = 0;
};

}  // namespace Plenko::Analytics
