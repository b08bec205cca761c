/*
 * Collects events as finished JSON objects in one static buffer and appends them to a journal on
 * request, in the order reported.
 */
#include "game/services/analytics/sdk/MetricsService.h"

#include "game/services/analytics/sdk/AnalyticsJournal.h"

namespace Plenko::Analytics {

std::vector<nlohmann::ordered_json>& MetricsService::Buffer() {
    static std::vector<nlohmann::ordered_json> buffer;
    return buffer;
}

void MetricsService::ReportEvent(const std::string& name, const EventParameters& parameters) {
    Buffer().push_back({{"event", name}, {"values", JsonValues(parameters)}});
}

void MetricsService::SendEventsBuffer() {
    static AnalyticsJournal journal("metrics.jsonl");
    // Append returns no result, so the buffer is emptied whatever happened to each line.
    for (const auto& line : Buffer()) journal.Append(line);
    Buffer().clear();
}

}  // namespace Plenko::Analytics
