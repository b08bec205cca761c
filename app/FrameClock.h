#pragma once
// Paces the window's frames at the target frame rate and measures each frame's real time (the
// browser paces its own frames; it only measures).
#include <chrono>

namespace app {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameClock(int framesPerSecond) { SetRate(framesPerSecond); }
    void SetRate(int framesPerSecond);
    // Seconds since the previous frame began; starts the new frame.
    float BeginFrame();
    // Sleeps until the frame's time is used up.
    void WaitForNextFrame() const;
    // After a pause: the next frame is measured as one normal frame, not the whole pause.
    void Resume();

private:
    Clock::duration period_{};
    Clock::time_point frameStart_ = Clock::now();
    bool first_ = true;
};

}  // namespace app
