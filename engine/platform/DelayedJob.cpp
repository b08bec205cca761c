// The desktop's delayed jobs: one worker thread each, woken early when the job is cancelled.
#include "engine/platform/DelayedJob.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

struct DelayedJob::Runner {
    std::jthread thread;
};

DelayedJob::DelayedJob() = default;

DelayedJob::DelayedJob(std::chrono::milliseconds delay, std::function<void()> work)
    : runner_(std::make_unique<Runner>()) {
    runner_->thread = std::jthread([delay, work = std::move(work)](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, delay, [] { return false; });
        if (!stop.stop_requested()) work();
    });
}

DelayedJob::~DelayedJob() = default;
DelayedJob::DelayedJob(DelayedJob&&) noexcept = default;
DelayedJob& DelayedJob::operator=(DelayedJob&&) noexcept = default;

}  // namespace engine
