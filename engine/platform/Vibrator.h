#pragma once
// The device's vibrator. The desktop has none: requests are recorded (tests read them) and
// logged at debug level; in the browser they also go to navigator.vibrate.
#include <functional>
#include <vector>

namespace engine {

class Vibrator {
public:
    struct Request {
        enum class Kind { Vibrate, Cancel } kind;
        long milliseconds;  // as asked, 0 included
    };
    using Backend = std::function<void(const Request&)>;

    static void Vibrate(long milliseconds);
    static void Cancel();
    static bool HasVibrator();

    // What was asked so far, oldest first.
    static const std::vector<Request>& Requests();
    static void ClearRequests();
    // A platform that can vibrate installs its backend; an empty one restores the recorder only.
    static void SetBackend(Backend backend, bool hasVibrator);
};

}  // namespace engine
