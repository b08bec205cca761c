#pragma once
// Work that runs once after a delay, off the frame: on a worker thread where the platform has
// threads (the desktop), from the browser's event loop between frames where it has none (the
// web). Destroying or replacing the job cancels it if it has not started; one already running
// is waited for.
#include <chrono>
#include <functional>
#include <memory>

namespace engine {

class DelayedJob {
public:
    DelayedJob();
    DelayedJob(std::chrono::milliseconds delay, std::function<void()> work);
    ~DelayedJob();
    DelayedJob(DelayedJob&&) noexcept;
    DelayedJob& operator=(DelayedJob&&) noexcept;

    struct Runner;

private:
    std::unique_ptr<Runner> runner_;
};

}  // namespace engine
