#pragma once
// The bot's hand on the road: it watches the obstacles from the moment a level opens, and
// while the run lasts it holds, drags and lifts the finger as the steering plan says.
#include "app/autoplay/Finger.h"
#include "app/autoplay/ObstacleWatch.h"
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
    RoadPilot(Finger& finger, float frameTime);

    // A new level opened: what was seen of the last one no longer counts.
    void NewLevel() { watch_.Clear(); }
    // Once a frame while a level is open.
    void Watch(const engine::Scene& scene) { watch_.Observe(scene); }
    // Once a frame during the run; lifts the finger once the road is run to its end.
    void Drive(const Duvevidi::Runner::IRunnerManager& runner);

private:
    void Steer(const RoadView& view);

    Finger& finger_;
    float frameTime_;
    ObstacleWatch watch_;
    SteeringPlanner planner_;
    Steering steering_;
    float waited_ = 0;
    int frame_ = 0;
};

}  // namespace app::autoplay
