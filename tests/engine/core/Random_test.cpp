/*
 * Checks the random generator against known output, then its ranges at their edges. Seed and
 * stream number together fix the sequence, and the shared Random functions obey the same rule
 * after Seed. Integer ranges leave out the upper bound, while float ranges may return both ends.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace engine {
namespace {

TEST(RandomGenerator, MatchesTheReferencePcg32Stream) {
    // First outputs of the reference PCG32 for initial state 42, sequence 54.
    RandomGenerator generator(42, 54);
    for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(generator.NextBits(), expected);
}

TEST(RandomGenerator, SameSeedRepeatsAndStreamsAreIndependent) {
    // The third generator has the same seed as the others but its own stream number.
    RandomGenerator a(7), b(7), bot(7, 1234);
    bool streamsDiffer = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t next = a.NextBits();
        EXPECT_EQ(next, b.NextBits());
        streamsDiffer = streamsDiffer || next != bot.NextBits();
    }
    EXPECT_TRUE(streamsDiffer);
}

TEST(RandomGenerator, IntegerRangeExcludesItsUpperEnd) {
    RandomGenerator generator(1);
    std::array<int, 9> counts{};
    constexpr int kDraws = 90000;
    for (int i = 0; i < kDraws; ++i) {
        const int digit = generator.Range(0, 9);
        ASSERT_GE(digit, 0);
        ASSERT_LT(digit, 9);
        ++counts[digit];
    }
    // 90000 draws over nine digits give 10000 each, with 500 allowed either way; the fixed seed
    // keeps the counts the same on each run.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 9, kDraws / 9 / 20);  // within 5%

    for (int i = 0; i < 1000; ++i) {
        const int negative = generator.Range(-3, -1);
        EXPECT_TRUE(negative == -3 || negative == -2);
        // The width of this range, 4294967295, does not fit in an int.
        const int wide = generator.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(generator.Range(5, 5), 5);
    // An empty or reversed integer range returns its first bound.
    EXPECT_EQ(generator.Range(5, 2), 5);
}

TEST(RandomGenerator, FloatsIncludeBothEnds) {
    EXPECT_EQ(UnitFloatFromBits(0), 0.0f);
    EXPECT_EQ(UnitFloatFromBits(0xffffffffu), 1.0f);
    // Clearing a single bit, bit 8, is already enough to fall below 1.
    EXPECT_LT(UnitFloatFromBits(0xfffffeffu), 1.0f);

    RandomGenerator generator(3);
    for (int i = 0; i < 10000; ++i) {
        const float value = generator.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Reversed float bounds still span the interval between them, unlike reversed integer
        // bounds.
        const float ranged = generator.Range(2.5f, -1.5f);
        ASSERT_GE(ranged, -1.5f);
        ASSERT_LE(ranged, 2.5f);
    }
    EXPECT_EQ(generator.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, SeedingTheSharedGeneratorRepeatsItsDraws) {
    Random::Seed(99);
    const int first = Random::Range(0, 1000000);
    const float second = Random::Value();
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(Random::Value(), second);
}

}  // namespace
}  // namespace engine
