// The browser's delayed jobs: a page has no threads, so the job is a timeout on its event loop.
#include "engine/platform/DelayedJob.h"

#include <emscripten/eventloop.h>

namespace engine {

struct DelayedJob::Runner {
    std::function<void()> work;
    long timeout = 0;

    static void Run(void* self) {
        auto* runner = static_cast<Runner*>(self);
        runner->timeout = 0;
        runner->work();
    }
    ~Runner() {
        if (timeout != 0) emscripten_clear_timeout(timeout);
    }
};

DelayedJob::DelayedJob() = default;

DelayedJob::DelayedJob(std::chrono::milliseconds delay, std::function<void()> work)
    : runner_(std::make_unique<Runner>()) {
    runner_->work = std::move(work);
    runner_->timeout = emscripten_set_timeout(&Runner::Run, static_cast<double>(delay.count()), runner_.get());
}

DelayedJob::~DelayedJob() = default;
DelayedJob::DelayedJob(DelayedJob&&) noexcept = default;
DelayedJob& DelayedJob::operator=(DelayedJob&&) noexcept = default;

}  // namespace engine
