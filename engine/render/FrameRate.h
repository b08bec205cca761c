#pragma once
// The frame rate the game asks the platform for. The window's frame limiter follows it;
// headless runs step at their own fixed frame time.
namespace engine {

class FrameRate {
public:
    // Frames per second; 0 or less means the platform's default (60 on desktop).
    static int target();
    static void target(int framesPerSecond);
    // What the limiter aims at: the target, or `fallback` when none is set.
    static int Effective(int fallback = 60);
};

}  // namespace engine
