#pragma once
// What identifies an obstacle: the runner and the friends look for it on a collider they hit
// and report its id.
#include <string>

#include "engine/scene/Component.h"

namespace Duvevidi::Runner {

class IObstacle : public engine::Component {
public:
    ~IObstacle() override = 0;

    int obstacleId = 0;
    std::string obstacleName;

    void Reflect(engine::Reflector& r) override;

    int GetObstacleId() const { return obstacleId; }
    const std::string& GetObstacleName() const { return obstacleName; }
};

}  // namespace Duvevidi::Runner
