/*
 * Passes each event to the providers in list order, then mirrors it to the debug log and the event
 * trace. Init starts the providers and then caches the user's id and first day, so it has to run
 * before events that carry those defaults are sent.
 */
#include "game/services/analytics/IAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"
#include "engine/platform/Clock.h"
#include "engine/reflect/Reflector.h"
#include "game/core/persistence/UserIdentity.h"

namespace Plenko::Analytics {
namespace {

// Gives midnight UTC of a calendar date. The month must be 1 to 12, since chrono leaves the
// conversion unspecified otherwise.
std::chrono::sys_days DayOf(int year, int month, int day) {
    return std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                 std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

void IAnalyticsManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("providers", providers);
}

void IAnalyticsManager::Init() {
    engine::Log::Debug("Init Analytics");
    for (const auto& provider : providers) provider->Init();
    defaultParams_ = {GetUserId(), GetUserCreated()};
}

void IAnalyticsManager::SendEvents(const std::string& eventName, const EventParameters& parameters) {
    for (const auto& provider : providers) provider->SendEvents(eventName, parameters);
    std::string line = "SendEvents " + eventName;
    for (const auto& [name, value] : parameters) line += "\n" + name + "   " + DefaultText(value);
    engine::Log::Debug(line);
    // The trace gets the values with their types, unlike the log line above, where they are all
    // text.
    engine::EventTrace::Write("analytics", {{"name", eventName}, {"params", JsonValues(parameters)}});
}

std::string IAnalyticsManager::GetUserId() const { return Duvevidi::UserIdentity::GetUserId(); }

std::chrono::sys_seconds IAnalyticsManager::GetUserCreated() const {
    const engine::CalendarDate today = engine::Clock::TodayUtc();
    const Duvevidi::TimeSpanData created =
        Duvevidi::UserIdentity::GetUserCreated(DayOf(today.year, today.month, today.day));
    // Whole days convert implicitly to seconds without loss, so the result falls on midnight UTC.
    return DayOf(created.year, created.month, created.day);
}

}  // namespace Plenko::Analytics
