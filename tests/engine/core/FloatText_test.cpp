/*
 * Checks two ways of turning a float into decimal form. ShortestDecimal gives a double with the
 * fewest digits that still read back as the same float, and FixedDecimal gives text with a set
 * number of decimals. The second is held against printf as the reference, over hand-picked edge
 * cases and a repeatable pseudo-random sweep.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
    // Zero and negative zero compare equal, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(ShortestDecimal(-0.0f)));
    EXPECT_EQ(ShortestDecimal(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ShortestDecimal(std::nanf(""))));
}

TEST(FloatText, FixedDecimalKeepsTheAskedDigits) {
    EXPECT_EQ(FixedDecimal(12.34f, 1), "12.3");
    EXPECT_EQ(FixedDecimal(100.0f, 1), "100.0");
    EXPECT_EQ(FixedDecimal(-0.05f, 0), "-0");
    // The float nearest 1e38 lies just below it and has 38 whole digits; the point and one decimal
    // make 40.
    EXPECT_EQ(FixedDecimal(1e38f, 1).size(), 40u);  // every digit of a huge value, no cut
}

// Formatted without printf where that is exact; every text must still be printf's own.
TEST(FloatText, FixedDecimalReadsAsPrintfDoes) {
    auto printed = [](float v, int decimals) {
        // Large enough for the 39 whole digits of the biggest float with eight decimals.
        char text[512];
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(v));
        return std::string(text);
    };
    // Halves round to even on the exact binary value: 0.125 is a tie, 0.15f is just below 0.15.
    const float values[] = {0.0f, -0.0f, 0.125f, 0.375f, 2.5f, 3.5f, -2.5f, 0.15f, 0.05f, -0.05f, 1.05f,
                            99.95f, 999999.9f, 1e-7f, 1e-40f, 123456789.0f, 999999999.0f, 1e9f, 3e38f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::nanf("")};
    for (float v : values)
        for (int decimals = 0; decimals <= 8; ++decimals) EXPECT_EQ(FixedDecimal(v, decimals), printed(v, decimals)) << v;
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps, so this sequence is the same on each run. Read as signed and
        // divided by 4096, it covers about -524288 to 524288.
        bits = bits * 1664525u + 1013904223u;
        const float v = static_cast<float>(static_cast<std::int32_t>(bits)) / 4096.0f;
        ASSERT_EQ(FixedDecimal(v, i % 4), printed(v, i % 4)) << v;
    }
}

}  // namespace
}  // namespace engine
