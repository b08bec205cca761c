#pragma once
// How the bot steers on the road. Several times a second it tries short plans — run toward
// one lane of the road for a while, then stand — against where the obstacles will be, scores
// each by the road gained, the friends and coins picked up and the friends lost, and takes the
// first step of the best.
#include <vector>

#include "app/autoplay/ObstacleWatch.h"
#include "app/autoplay/RoadView.h"

namespace app::autoplay {

// What the finger should do now.
struct Steering {
    bool hold = false;  // the runner runs only while the finger is held
    float targetX = 0;  // where the runner should head across the road (world x)
};

class SteeringPlanner {
public:
    // `sampleTime`: the step of the obstacle watch, in seconds; `crossRate`: how fast the finger
    // can carry the runner across the road, in half-roads a second.
    SteeringPlanner(float sampleTime, float crossRate) : sampleTime_(sampleTime), crossRate_(crossRate) {}

    // `waited`: how long the runner has been standing so far.
    Steering Decide(const RoadView& view, const ObstacleWatch& watch, float waited);

private:
    struct Plan {
        float laneX = 0;   // from the road's middle
        float goFor = 0;   // seconds of running before standing still
    };
    struct Context;
    struct Run;

    Context Prepare(const RoadView& view, const ObstacleWatch& watch, float waited) const;
    // The plan's score once `run` has played it to the horizon.
    float Score(const Plan& plan, const Run& run, const Context& context) const;
    Run Begin(const Context& context) const;
    void Stand(Run& run, std::size_t from, const Context& context) const;
    void Advance(Run& run, float laneX, const Context& context) const;
    void Hit(Run& run, const ShapesAt& at, float margin) const;
    void PickUp(Run& run, const Context& context) const;
    int InNextSweep(const Run& run, const Context& context) const;

    float sampleTime_;
    float crossRate_;
    float lastLane_ = 0;
};

}  // namespace app::autoplay
