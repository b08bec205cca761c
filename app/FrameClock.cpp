/*
 * Times frames by their start: BeginFrame stamps it and returns the time since the last one, and
 * WaitForNextFrame sleeps until that stamp plus the period, returning at once when the frame ran
 * late.
 */
#include "app/FrameClock.h"

#include <thread>

namespace app {

void FrameClock::SetRate(int framesPerSecond) {
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)));
}

float FrameClock::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const float dt = first_ ? std::chrono::duration<float>(period_).count() : std::chrono::duration<float>(now - frameStart_).count();
    first_ = false;
    frameStart_ = now;
    return dt;
}

void FrameClock::WaitForNextFrame() const { std::this_thread::sleep_until(frameStart_ + period_); }

void FrameClock::Resume() { first_ = true; }

}  // namespace app
