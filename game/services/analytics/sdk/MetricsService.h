#pragma once
// The second app-analytics service, kept locally: it buffers reported events with their values
// as they are and writes them to analytics/metrics.jsonl when asked to send.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/analytics/EventParameters.h"

namespace Plenko::Analytics {

class MetricsService {
public:
    static void ReportEvent(const std::string& name, const EventParameters& parameters);
    // Writes out every buffered event.
    static void SendEventsBuffer();

private:
    static std::vector<nlohmann::ordered_json>& Buffer();
};

}  // namespace Plenko::Analytics
