/*
 * Turns an event's text values into a JSON object and appends it to one journal, made on the first
 * call and shared by later ones.
 */
#include "game/services/analytics/sdk/AttributionService.h"

#include "game/services/analytics/sdk/AnalyticsJournal.h"

namespace Plenko::Analytics {

void AttributionService::TrackEvent(const std::string& name, const TextValues& values) {
    static AnalyticsJournal journal("attribution.jsonl");
    nlohmann::ordered_json text = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) text[key] = value;
    journal.Append({{"event", name}, {"values", std::move(text)}});
}

}  // namespace Plenko::Analytics
