/*
 * Divides a frame into equal steps, so that 0.25 s with a 0.1 s limit becomes three of about 0.083
 * s.
 */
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

}  // namespace app
