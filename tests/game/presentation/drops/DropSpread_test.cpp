/*
 * Checks the arithmetic behind a burst of drops: an index and a count become a factor, and the
 * factor becomes a heading, a tilt and a start offset.
 */
#include "game/presentation/drops/DropSpread.h"

#include <gtest/gtest.h>

namespace Plenko::Effects {
namespace {

// The values follow index / (count - 1), so index 1 of 3 gives 1 / 2.
TEST(DropSpread, FactorsAreEvenlySpacedFromZeroToOne) {
    EXPECT_FLOAT_EQ(SpreadFactor(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(SpreadFactor(1, 3), 0.5f);
    EXPECT_FLOAT_EQ(SpreadFactor(2, 3), 1.0f);
    EXPECT_FLOAT_EQ(SpreadFactor(3, 4), 1.0f);
}

// A count of one would make that divisor zero, so it needs an answer of its own.
TEST(DropSpread, ALoneDropTakesFactorZero) { EXPECT_EQ(SpreadFactor(0, 1), 0.0f); }

struct AimCase {
    float r;
    float heading, tilt, back;
};

class DropAimTest : public ::testing::TestWithParam<AimCase> {};

// Halfway, the heading is (-179 + 180) / 2 = 0.5, the long way round and not across the back.
// Factors of -1 and 2 give the same aim as 0 and 1.
INSTANTIATE_TEST_SUITE_P(ThreeDropBurstAndClamping, DropAimTest,
                         ::testing::Values(AimCase{0.0f, -179.0f, 30.0f, 0.3f}, AimCase{0.5f, 0.5f, 55.0f, 0.4f},
                                           AimCase{1.0f, 180.0f, 80.0f, 0.5f}, AimCase{-1.0f, -179.0f, 30.0f, 0.3f},
                                           AimCase{2.0f, 180.0f, 80.0f, 0.5f}));

TEST_P(DropAimTest, HeadingTiltAndStartOffsetFollowTheFactor) {
    const DropAim aim = AimForSpread(GetParam().r);
    EXPECT_NEAR(aim.heading, GetParam().heading, 1e-4f);
    EXPECT_NEAR(aim.tilt, GetParam().tilt, 1e-4f);
    EXPECT_NEAR(aim.back, GetParam().back, 1e-6f);
}

}  // namespace
}  // namespace Plenko::Effects
