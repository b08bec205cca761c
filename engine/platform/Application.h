#pragma once
// The application as the platform runs it: the frame rate the window aims for, and pause on focus
// loss. While paused no frame runs and no time passes; the first frame after resuming has the
// frame time of the last one before the pause, not the time spent away.
namespace engine {

class Scene;

class Application {
public:
    // Frames per second the window's frame limiter aims for; -1 (the default) is the display's rate.
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    // Seconds between frames the limiter aims for (the display's rate counts as 60 a second).
    static float FrameInterval();

    static bool isPaused();
    // Focus lost (true) or regained (false): OnApplicationPause goes to every active component of
    // the current scene; on pausing, the settings store is then checkpointed. Asking for the state
    // it is already in does nothing.
    static void Pause(bool paused);

    // One frame of `scene` unless paused; false when no frame ran. Front ends run frames through this.
    static bool RunFrame(Scene& scene, float realDeltaTime);
};

}  // namespace engine
