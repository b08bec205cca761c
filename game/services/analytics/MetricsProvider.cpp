/*
 * Reports an event to the metrics service and flushes its buffer straight away, so the event does
 * not wait for a later one.
 */
#include "game/services/analytics/MetricsProvider.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/services/analytics/sdk/MetricsService.h"

namespace Plenko::Analytics {

void MetricsProvider::SendEvents(const std::string& eventName, const EventParameters& parameters) {
    MetricsService::ReportEvent(eventName, parameters);
    MetricsService::SendEventsBuffer();
}

ENGINE_REGISTER_TYPE(Plenko::Analytics::MetricsProvider, "MetricsProvider")

}  // namespace Plenko::Analytics
