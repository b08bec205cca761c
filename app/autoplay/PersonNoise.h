#pragma once
// A person's slips, drawn from a generator of the bot's own: the same seed gives the game the
// same level whatever the skill, and the same play again. The expert draws nothing from it.
#include <cstdint>

#include "app/autoplay/Skill.h"
#include "engine/core/Random.h"

namespace app::autoplay {

class PersonNoise {
public:
    PersonNoise(const PersonLimits& limits, std::uint64_t seed);

    const PersonLimits& limits() const { return limits_; }

    // Where a drag really ends, in metres across from its aim, on a road `roadWidth` wide; drawn
    // once for each new aim.
    float AimError(float roadWidth);
    // The overshoot of the last fast move, metres, while it lasts (until a reaction after it began).
    float Overshoot(double now) const { return now < overshootUntil_ ? overshoot_ : 0.0f; }
    // A move from `from` to `aim` across more than the fast share of the road is carried past it.
    void StartOvershoot(float from, float aim, float roadWidth, double now);
    // Whether attention has lapsed at `now`; asked once a decision, `every` seconds apart.
    bool Lapsed(double now, float every);
    // Seconds by which an obstacle's rhythm is expected early (+) or late (−); drawn once an obstacle.
    float TimingError() { return limits_.timingNoise > 0 ? Normal() * limits_.timingNoise : 0.0f; }
    // Seconds until the next tap in the battle; 0 when taps follow the cooldown.
    float TapGap();

private:
    float Normal();

    PersonLimits limits_;
    engine::RandomGenerator random_;
    float overshoot_ = 0;
    double overshootUntil_ = -1;
    double lapseUntil_ = -1;
};

}  // namespace app::autoplay
