/*
 * Starts the event log service's dependency check as a delayed job and lets events through once
 * that check has reported Available. Init resets the flags and launches the job, whose callback
 * writes two atomics off the frame. Update, on the main thread, turns the outcome into one log
 * line, while SendEvents converts the values to the service's types.
 */
#include "game/services/analytics/EventLogProvider.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/persistence/Prefs.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/services/analytics/sdk/EventLogService.h"

namespace Plenko::Analytics {
namespace {

// Text and 32-bit integers match their own overloads exactly. A bool or float matches the template
// better than it would by converting to an integer, so true becomes the text "True" and 1.5f the
// text "1.5".
struct TypedParameter {
    std::variant<std::string, std::int64_t, double> operator()(const std::string& s) const { return s; }
    std::variant<std::string, std::int64_t, double> operator()(std::int32_t i) const { return std::int64_t{i}; }
    template <class V> std::variant<std::string, std::int64_t, double> operator()(const V& v) const {
        return DefaultText(v);
    }
};

}  // namespace

void EventLogProvider::Reflect(engine::Reflector& r) {
    IAnalyticsProvider::Reflect(r);
    r.Field("dependencyCheckSeconds", dependencyCheckSeconds);
}

void EventLogProvider::Init() {
    isInitialized = false;
    checkStatus_ = kPending;
    reported_ = false;
    std::optional<std::filesystem::path> dataFolder;
    if (const auto& directory = engine::Prefs::Directory()) dataFolder = directory->Path();
    // The fraction of a millisecond is cut off; the default of 0.1 seconds gives 100.
    const auto delay = std::chrono::milliseconds(static_cast<long long>(dependencyCheckSeconds * 1000.0f));
    check_ = EventLogService::CheckAndFixDependencies(std::move(dataFolder), delay, [this](DependencyStatus status) {
        // This flag must be set before checkStatus_: once Update sees a final status it reads the
        // flag, and with the order reversed it could log a successful check as unavailable.
        if (status == DependencyStatus::Available) isInitialized = true;
        checkStatus_ = static_cast<int>(status);
    });
}

void EventLogProvider::Update() {
    const int status = checkStatus_;
    if (reported_ || status == kPending) return;
    reported_ = true;
    if (isInitialized) engine::Log::Debug("EventLogProvider: the event log service is initialised");
    else engine::Log::Warning("EventLogProvider: the event log service is unavailable: ",
                              DependencyStatusName(static_cast<DependencyStatus>(status)));
}

void EventLogProvider::SendEvents(const std::string& eventName, const EventParameters& parameters) {
    if (!isInitialized) return;
    std::vector<EventLogParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [name, value] : parameters) typed.push_back({name, std::visit(TypedParameter{}, value)});
    EventLogService::LogEvent(eventName, typed);
}

ENGINE_REGISTER_TYPE(Plenko::Analytics::EventLogProvider, "EventLogProvider")

}  // namespace Plenko::Analytics
