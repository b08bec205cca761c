/*
 * Turns an event's parameters into pairs of name and text, in the order given, and passes them to
 * AttributionService in the same call. An event without parameters is still sent, with an empty
 * list.
 */
#include "game/services/analytics/AttributionProvider.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/services/analytics/sdk/AttributionService.h"

namespace Plenko::Analytics {

void AttributionProvider::SendEvents(const std::string& eventName, const EventParameters& parameters) {
    TextValues text;
    text.reserve(parameters.size());
    for (const auto& [name, value] : parameters) text.emplace_back(name, DefaultText(value));
    AttributionService::TrackEvent(eventName, text);
}

ENGINE_REGISTER_TYPE(Plenko::Analytics::AttributionProvider, "AttributionProvider")

}  // namespace Plenko::Analytics
