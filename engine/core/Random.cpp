#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint32_t kUnitSteps = (1u << 24) - 1;

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

}  // namespace

float UnitFloatFromBits(uint32_t bits) {
    // Both operands are exact floats and the division is correctly rounded, so the top value is 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(kUnitSteps);
}

RandomGenerator::RandomGenerator(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

void RandomGenerator::Seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    increment_ = (stream << 1) | 1;
    NextBits();
    state_ += seed;
    NextBits();
}

uint32_t RandomGenerator::NextBits() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);  // 1 .. 2^32 - 1
    // Multiply-shift with rejection of the short first stretch: unbiased and platform independent.
    const uint64_t threshold = ((uint64_t{1} << 32) - span) % span;
    uint64_t product = static_cast<uint64_t>(NextBits()) * span;
    while ((product & 0xffffffffULL) < threshold) product = static_cast<uint64_t>(NextBits()) * span;
    return static_cast<int>(a + static_cast<int64_t>(product >> 32));
}

float RandomGenerator::Range(float a, float b) {
    const float u = Value();
    const double mixed = static_cast<double>(a) + (static_cast<double>(b) - a) * u;
    // The rounding to float may step just past an end; clamp so both ends stay inclusive bounds.
    return std::clamp(static_cast<float>(mixed), std::min(a, b), std::max(a, b));
}

float RandomGenerator::Value() { return UnitFloatFromBits(NextBits()); }

void Random::Seed(uint64_t seed) { Shared().Seed(seed); }
int Random::Range(int a, int b) { return Shared().Range(a, b); }
float Random::Range(float a, float b) { return Shared().Range(a, b); }
float Random::Value() { return Shared().Value(); }

RandomGenerator& Random::Shared() {
    static RandomGenerator generator(EntropySeed());
    return generator;
}

}  // namespace engine
