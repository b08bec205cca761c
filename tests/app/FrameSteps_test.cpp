// A slow browser's frame split into game steps: capped as the desktop caps a frame, equal steps,
// none longer than the longest.
#include <gtest/gtest.h>

#include "app/FrameSteps.h"

namespace app {
namespace {

TEST(SplitFrame, CapsThenSplitsIntoEqualShortSteps) {
    struct Case {
        float frame;
        int count;
        float step;
    };
    for (const Case& c : {Case{0.0f, 1, 0.0f}, Case{-0.5f, 1, 0.0f}, Case{1.0f / 60, 1, 1.0f / 60}, Case{0.1f, 1, 0.1f},
                          Case{0.2f, 2, 0.1f}, Case{0.25f, 3, 0.25f / 3}, Case{0.3f, 3, 0.1f}, Case{2.0f, 4, 0.25f / 3}}) {
        const FrameSteps steps = SplitFrame(c.frame, 0.25f + 0.25f / 3, kLongestStep);
        EXPECT_EQ(steps.count, c.count) << c.frame;
        EXPECT_FLOAT_EQ(steps.step, c.step) << c.frame;
    }
}

}  // namespace
}  // namespace app
