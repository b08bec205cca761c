#pragma once
// The bot's hand on the road: it watches the obstacles from the moment a level opens, and
// while the run lasts it holds, drags and lifts the finger as the steering plan says, as well as
// the player's skill lets it: a drag ends off its aim, a fast one overshoots, attention lapses.
#include "app/autoplay/Finger.h"
#include "app/autoplay/ObstacleWatch.h"
#include "app/autoplay/PersonNoise.h"
#include "app/autoplay/SteeringPlan.h"

namespace engine {
class Scene;
}
namespace Duvevidi::Runner {
class IRunnerManager;
}

namespace app::autoplay {

class RoadPilot {
public:
    // `sampleTime`: the step in seconds at which the pilot keeps what it sees of the obstacles.
    RoadPilot(Finger& finger, float sampleTime, PersonNoise& person);

    // A new level opened: what was seen of the last one no longer counts.
    void NewLevel() {
        watch_.Clear();
        headwayZ_ = -1e9f;
    }
    // Once a frame while a level is open.
    void Watch(engine::Scene& scene) { watch_.Observe(scene); }
    // Once a frame during the run, `elapsed` seconds of game time after the last look (`now`);
    // lifts the finger once the road is run to its end.
    void Drive(const Duvevidi::Runner::IRunnerManager& runner, float elapsed, double now);

private:
    void Steer(const RoadView& view, double now);
    // Takes the plan's new aim with the hand's error for it.
    void Aim(const RoadView& view, const Steering& next, double now);

    Finger& finger_;
    PersonNoise& person_;
    float decideEvery_;  // seconds between two plans
    ObstacleWatch watch_;
    SteeringPlanner planner_;
    Steering steering_;
    float aimError_ = 0;  // metres across: where the hand ends against the plan's aim
    float waited_ = 0;          // seconds since the runner last made headway
    float headwayZ_ = -1e9f;
    float sinceDecision_ = 1e9f;  // the first look decides
};

}  // namespace app::autoplay
