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

// A 120 Hz screen fed by slower or irregular animation frames: every second of real time is 120
// frames of 1/120 s, whatever the grouping, and a stall is capped as a long frame is.
TEST(FixedRateFrames, PlaysRealTimeAsWholeFramesOfTheRate) {
    struct Case {
        float frame;
        int count;
    };
    const float rate = 1.0f / 120;
    float owed = 0;
    for (const Case& c : {Case{1.0f / 60, 2}, Case{1.0f / 240, 0}, Case{1.0f / 240, 1}, Case{0.1f, 12}, Case{-1.0f, 0},
                          Case{5.0f, 40}, Case{0.0f, 0}}) {
        const FrameSteps frames = FixedRateFrames(owed, c.frame, 1.0f / 3, rate);
        EXPECT_EQ(frames.count, c.count) << c.frame;
        EXPECT_FLOAT_EQ(frames.step, rate);
    }
    int played = 0;
    owed = 0;
    for (int i = 0; i < 1000; ++i) played += FixedRateFrames(owed, i % 3 == 0 ? 0.031f : 0.0045f, 1.0f / 3, rate).count;
    const double seconds = 334 * 0.031 + 666 * 0.0045;
    EXPECT_NEAR(played, seconds * 120, 1.0);
}

}  // namespace
}  // namespace app
