#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

TEST(FloatText, ShortestDecimalIsTheFewestDigitsThatReadBackAsTheFloat) {
    const struct {
        float value;
        double decimal;
    } cases[] = {{0.1f, 0.1}, {1.0f / 3.0f, 0.33333334}, {16777216.0f, 16777216.0}, {-2.5f, -2.5}, {0.0f, 0.0},
                 {FLT_MAX, 3.4028235e38}, {FLT_TRUE_MIN, 1e-45}, {8.5f, 8.5}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestDecimal(c.value), c.decimal) << c.value;
        EXPECT_EQ(static_cast<float>(ShortestDecimal(c.value)), c.value);
    }
    EXPECT_TRUE(std::signbit(ShortestDecimal(-0.0f)));
    EXPECT_EQ(ShortestDecimal(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ShortestDecimal(std::nanf(""))));
}

TEST(FloatText, FixedDecimalKeepsTheAskedDigits) {
    EXPECT_EQ(FixedDecimal(12.34f, 1), "12.3");
    EXPECT_EQ(FixedDecimal(100.0f, 1), "100.0");
    EXPECT_EQ(FixedDecimal(-0.05f, 0), "-0");
    EXPECT_EQ(FixedDecimal(1e38f, 1).size(), 40u);  // every digit of a huge value, no cut
    EXPECT_EQ(FixedDecimal(1e38f, 40), FixedDecimal(1e38f, 1) + std::string(39, '0'));  // longer than most
}

}  // namespace
}  // namespace engine
