/*
 * Checks the arithmetic behind the final road: the list of multiplier values, their labels and the
 * colour of a passed place. Values start at 1.0 and grow by 0.1 while they stay below the limit.
 * PassedColor picks a point on a list of colours from the value's share of maxValue, and is run
 * over a table of cases.
 */
#include <gtest/gtest.h>

#include "game/runner/finalroad/PlaceLadder.h"

namespace Duvevidi::Runner {
namespace {

TEST(PlaceLadder, SinglePrecisionStepsGive991PlacesUpTo100) {
    std::vector<float> values = PlaceValues(100);
    ASSERT_EQ(values.size(), 991u);
    EXPECT_FLOAT_EQ(values.front(), 1.0f);
    // Adding 0.1 in single precision drifts slightly low, so the 991st value is about 99.999
    // instead of 100 and still fits below the limit; the label rounds it to 100.0.
    EXPECT_LT(values.back(), 100.0f);
    EXPECT_NEAR(values.back(), 99.999f, 1e-3f);
    EXPECT_EQ(PlaceLabel(values.back()), "x 100.0");
    EXPECT_EQ(PlaceLabel(values[1]), "x 1.1");
    // Index 113 is 1.0 + 113 × 0.1 = 12.3.
    EXPECT_EQ(PlaceLabel(values[113]), "x 12.3");
}

TEST(PlaceLadder, ShortRoads) {
    // The limit is exclusive: 1.0 is below 1.05 but not below 1.0.
    EXPECT_EQ(PlaceValues(1.05f), std::vector<float>{1.0f});
    EXPECT_TRUE(PlaceValues(1.0f).empty());
    EXPECT_TRUE(PlaceValues(-3.0f).empty());
}

struct GradientCase {
    float value;
    float maxValue;
    engine::Color expected;
};

class PassedColorTest : public ::testing::TestWithParam<GradientCase> {};

// Four distinct colours over a maxValue of 20 give steps of 5, so b in the cases below is value /
// 5. Between b = n and n + 1 the blend runs from colour n to the next, counting from 1.
const std::vector<engine::Color> kColors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};

INSTANTIATE_TEST_SUITE_P(
    Places, PassedColorTest,
    ::testing::Values(GradientCase{1.0f, 20, kColors[0]},          // below the first step
                      GradientCase{5.0f, 20, kColors[0]},          // b = 1: the start of the first blend
                      GradientCase{10.0f, 20, kColors[1]},         // b = 2.0
                      GradientCase{12.5f, 20, {0, 0.5f, 0.5f, 1}}, // b = 2.5: halfway from 1 to 2
                      GradientCase{17.5f, 20, {0.5f, 0.5f, 1, 1}}, // b = 3.5: inside the last blend
                      GradientCase{20.0f, 20, kColors[3]},
                      GradientCase{25.0f, 20, kColors[3]},         // above maxValue: the last colour
                      GradientCase{3.0f, 0, kColors[3]}));         // no range at all: everything is above it

TEST_P(PassedColorTest, BlendsAlongTheGradient) {
    // Black is just the fallback here; no case expects it, so a wrong fall-through would be
    // noticed.
    engine::Color got = PassedColor(kColors, GetParam().maxValue, GetParam().value, engine::Color::Black());
    const engine::Color& want = GetParam().expected;
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(PassedColor, WithoutColoursKeepsTheFallback) {
    EXPECT_EQ(PassedColor({}, 20, 10, engine::Color{0.2f, 0.3f, 0.4f, 1}), (engine::Color{0.2f, 0.3f, 0.4f, 1}));
}

}  // namespace
}  // namespace Duvevidi::Runner
