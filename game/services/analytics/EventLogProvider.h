#pragma once
// Hands events to the first app-analytics service. That service is ready only once its
// dependency check has completed off the frame; events sent before then are dropped.
#include <atomic>

#include "engine/platform/DelayedJob.h"
#include "game/services/analytics/IAnalyticsProvider.h"

namespace Plenko::Analytics {

class EventLogProvider : public IAnalyticsProvider {
public:
    std::atomic<bool> isInitialized{false};  // set by the check's thread, read on the main thread
    float dependencyCheckSeconds = 0.1f;     // how long the service takes to check

    void Reflect(engine::Reflector& r) override;
    void Init() override;
    // Text as text, integers as integers; booleans and floats as their default text.
    void SendEvents(const std::string& eventName, const EventParameters& parameters) override;
    // Logs the check's outcome once it is known; the log belongs to the main thread.
    void Update() override;

private:
    static constexpr int kPending = -1;
    std::atomic<int> checkStatus_{kPending};
    bool reported_ = false;
    engine::DelayedJob check_;  // last: cancelled or waited for before the flags above go
};

}  // namespace Plenko::Analytics
