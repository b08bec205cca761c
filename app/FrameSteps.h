#pragma once
// A long frame of a slow browser played as several game steps. The runner moves in one jump a
// step, and a jump longer than the finish line is deep (with the runner's own depth) carries it
// past the line unseen, so the level would never end.
namespace app {

// The runner's jump in a step this long (0.85 m) is shorter than the finish line can catch.
inline constexpr float kLongestStep = 0.1f;

struct FrameSteps {
    int count = 1;
    float step = 0;  // seconds each
};

// `realDeltaTime` capped at `longestFrame` (as the desktop caps it), in equal steps of at most
// `longestStep`; a frame without time is one step of none.
FrameSteps SplitFrame(float realDeltaTime, float longestFrame, float longestStep);

}  // namespace app
