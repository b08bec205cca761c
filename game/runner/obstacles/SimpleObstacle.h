#pragma once
#include "game/runner/obstacles/IObstacle.h"

namespace Duvevidi::Runner {

class SimpleObstacle : public IObstacle {
public:
    // Obstacles take part in the fog culling of the level.
    void Awake() override;
};

}  // namespace Duvevidi::Runner
