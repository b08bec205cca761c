#pragma once
// The device's vibrator. The desktop has none: requests are recorded (tests read them) and
// logged at debug level; in the browser they also go to navigator.vibrate.
#include <cstddef>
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

    // The last kKeptRequests asked, oldest first: a game that plays for hours keeps no more.
    static constexpr std::size_t kKeptRequests = 1024;
    static const std::vector<Request>& Requests();
    static void ClearRequests();
    // A platform that can vibrate installs its backend; an empty one restores the recorder only.
    static void SetBackend(Backend backend, bool hasVibrator);
};

}  // namespace engine
