#pragma once
// Frame time of the current scene. Game code reads it through the static accessors.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;            // scaled; the fixed step inside FixedUpdate
    float unscaledDeltaTime = 0;
    float frameDeltaTime = 0;       // scaled frame time, also inside fixed steps
    double timeExact = 0;           // scaled game time
    double unscaledTimeExact = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void timeScale(float value);  // negative values are taken as 0
    static float fixedDeltaTime();
    static int frameCount();
    static float maximumDeltaTime();
    static void maximumDeltaTime(float value);
};

}  // namespace engine
