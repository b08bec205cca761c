/*
 * Reflects the level config for all level managers and defines the pure virtual destructor they
 * need.
 */
#include "game/runner/level/ILevelManager.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Runner {

ILevelManager::~ILevelManager() = default;

void ILevelManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("levelConfig", levelConfig);
}

}  // namespace Duvevidi::Runner
