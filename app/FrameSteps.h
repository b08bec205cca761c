#pragma once
// A long frame of a slow browser played as several game steps. The runner and its crowd move in
// one jump a step; shorter jumps keep their meetings with obstacles, friends and coins as a
// smooth frame rate gives them.
namespace app {

// The runner's jump in a step this long: about 0.85 m.
inline constexpr float kLongestStep = 0.1f;

struct FrameSteps {
    int count = 1;
    float step = 0;  // seconds each
};

// `realDeltaTime` capped at `longestFrame` (as the desktop caps it), in equal steps of at most
// `longestStep`; a frame without time is one step of none.
FrameSteps SplitFrame(float realDeltaTime, float longestFrame, float longestStep);

// The real time of animation frames played as frames of exactly `frameTime` each, as a screen
// of that rate shows them: `owed` carries the time not yet played to the next call (it never
// grows past `longestFrame`); a call whose time covers no whole frame plays none.
FrameSteps FixedRateFrames(float& owed, float realDeltaTime, float longestFrame, float frameTime);

}  // namespace app
