#pragma once
// What the bot sees of a run on the road in one frame: the runner and its crowd, the idle
// friends and the coins still on the road, and the road itself.
#include <vector>

#include "app/autoplay/ObstacleShapes.h"

namespace Duvevidi::Runner {
class IRunnerManager;
}

namespace app::autoplay {

// An idle friend waiting on the road, with the cluster it brings along.
struct IdleFriend {
    Body body;
    int cluster = 0;      // instance id of its cluster
    int clusterSize = 1;  // friends the cluster brings
};

struct RoadView {
    bool onRoad = false;   // a runner stands on a road that is not yet run to its end
    Body runner;
    float roadCentreX = 0;
    float roadHalf = 0;    // how far the runner's centre may go from the road's middle
    float friendHalf = 0;  // the same for a friend
    float speed = 0;       // metres a second while the finger is held
    float endZ = 0;        // where the road ends
    std::vector<Body> crowd;
    std::vector<IdleFriend> idleFriends;
    std::vector<engine::Vec3> coins;
    float coinRadius = 0.5f;
};

// Reads the current run of `runner`; onRoad is false when there is none.
RoadView LookAtRoad(const Duvevidi::Runner::IRunnerManager& runner);

}  // namespace app::autoplay
