#include "app/FrameSteps.h"

#include <algorithm>
#include <cmath>

namespace app {

FrameSteps SplitFrame(float realDeltaTime, float longestFrame, float longestStep) {
    const float frame = std::clamp(realDeltaTime, 0.0f, longestFrame);
    // The small allowance keeps float rounding from adding a step to an exact multiple.
    const int count = std::max(1, static_cast<int>(std::ceil(frame / longestStep - 1e-4f)));
    return {count, frame / static_cast<float>(count)};
}

FrameSteps FixedRateFrames(float& owed, float realDeltaTime, float longestFrame, float frameTime) {
    owed = std::min(owed + std::max(realDeltaTime, 0.0f), longestFrame);
    // The slack keeps a frame's worth of time summed in floats from falling just short of it.
    const int count = static_cast<int>(owed / frameTime + 1e-3f);
    owed = std::max(owed - static_cast<float>(count) * frameTime, 0.0f);
    return {count, frameTime};
}

}  // namespace app
