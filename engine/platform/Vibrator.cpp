/*
 * Keeps a bounded record of vibration requests in one shared State and forwards them to a backend
 * if one is set. Vibrate and Cancel both go through Send, so the record is the same with or
 * without a backend.
 */
#include "engine/platform/Vibrator.h"

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"

namespace engine {
namespace {
struct State {
    std::vector<Vibrator::Request> requests;
    Vibrator::Backend backend;
    bool hasVibrator = false;
};
State& Instance() {
    static State s;
    return s;
}
void Send(const Vibrator::Request& r) {
    auto& s = Instance();
    // At 1024 requests the oldest is dropped first, so the list stays in order and never exceeds
    // the limit.
    if (s.requests.size() == Vibrator::kKeptRequests) s.requests.erase(s.requests.begin());
    s.requests.push_back(r);
    if (s.backend) s.backend(r);
}
}  // namespace

void Vibrator::Vibrate(long milliseconds) {
    Log::Debug("vibrate ", milliseconds, " ms");
    EventTrace::Write("platform", {{"vibrate", milliseconds}});
    Send({Request::Kind::Vibrate, milliseconds});
}

void Vibrator::Cancel() {
    Log::Debug("vibration cancelled");
    Send({Request::Kind::Cancel, 0});
}

bool Vibrator::HasVibrator() { return Instance().hasVibrator; }
const std::vector<Vibrator::Request>& Vibrator::Requests() { return Instance().requests; }
void Vibrator::ClearRequests() { Instance().requests.clear(); }

void Vibrator::SetBackend(Backend backend, bool hasVibrator) {
    Instance().backend = std::move(backend);
    // Tests the stored backend, as the parameter has been moved from; an empty one forces false.
    Instance().hasVibrator = hasVibrator && static_cast<bool>(Instance().backend);
}

}  // namespace engine
