/*
 * Draws every slip from one generator, so the order of calls decides which number each slip gets.
 * A limit of zero or less returns before any draw and leaves the sequence where it was.
 */
#include "app/autoplay/PersonNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::autoplay {
namespace {

// Apart from the bot's stream for its looks and taps, so adding slips moves nothing else.
constexpr std::uint64_t kPersonStream = 0xbb67ae8584caa73bULL;

}  // namespace

PersonNoise::PersonNoise(const PersonLimits& limits, std::uint64_t seed) : limits_(limits), random_(seed, kPersonStream) {}

// Box–Muller: one standard normal draw from two uniform ones.
float PersonNoise::Normal() {
    // The floor keeps the logarithm finite when the draw is 0, and so caps the result at about 5.3
    // either way.
    const float u = std::max(random_.Value(), 1e-6f);
    const float v = random_.Value();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * std::numbers::pi_v<float> * v);
}

float PersonNoise::AimError(float roadWidth) {
    if (limits_.aimNoise <= 0) return 0;
    return Normal() * limits_.aimNoise * roadWidth;
}

void PersonNoise::StartOvershoot(float from, float aim, float roadWidth, double now) {
    const float move = aim - from;
    if (limits_.overshoot <= 0 || std::fabs(move) <= limits_.fastMove * roadWidth) return;
    // The sign of the move is kept: with overshoot 0.1, a move of -4 gives -0.2 to -0.6.
    overshoot_ = limits_.overshoot * move * random_.Range(0.5f, 1.5f);
    overshootUntil_ = now + limits_.reaction;
}

bool PersonNoise::Lapsed(double now, float every) {
    if (limits_.lapseEvery <= 0) return false;
    if (now < lapseUntil_) return true;
    // With decisions 0.1 s apart and lapseEvery 10, one attentive decision in 100 starts a lapse.
    if (random_.Value() >= every / limits_.lapseEvery) return false;
    lapseUntil_ = now + random_.Range(limits_.lapseFrom, limits_.lapseTo);
    return true;
}

float PersonNoise::TapGap() {
    if (limits_.tapRateTo <= 0) return 0;
    return 1.0f / random_.Range(limits_.tapRateFrom, limits_.tapRateTo);
}

}  // namespace app::autoplay
