/*
 * Reflects the id and name shared by obstacles, and defines the pure virtual destructor, which
 * derived destructors still call.
 */
#include "game/runner/obstacles/IObstacle.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Runner {

IObstacle::~IObstacle() = default;

void IObstacle::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("obstacleId", obstacleId);
    r.Field("obstacleName", obstacleName);
}

}  // namespace Duvevidi::Runner
