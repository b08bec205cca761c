#pragma once
// Random numbers that come out the same on every platform for the same seed: a PCG32 generator
// (XSH-RR output) with our own mappings to ranges, never the standard library's distributions.
#include <cstdint>

namespace engine {

// The mappings from one 32-bit draw, kept apart so their end points can be pinned.
// Top 24 bits over 2^24 - 1: both 0 and 1 are reachable.
float UnitFloatFromBits(uint32_t bits);

class RandomGenerator {
public:
    // `stream` selects one of 2^63 independent sequences, so a bot can draw apart from the rest.
    explicit RandomGenerator(uint64_t seed, uint64_t stream = kDefaultStream);

    void Seed(uint64_t seed, uint64_t stream = kDefaultStream);
    uint32_t NextBits();

    // Integer in [a, b): b itself never comes out; returns a when b <= a.
    int Range(int a, int b);
    // Float in [a, b], both ends included (the order of a and b does not matter).
    float Range(float a, float b);
    // Float in [0, 1], both ends included.
    float Value();

    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

// The one generator the whole game shares. Until Seed is called it starts from the system's
// entropy, so two players never share a stream (their user ids are drawn from it).
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float Value();
    static RandomGenerator& Shared();
};

}  // namespace engine
