/*
 * Gives the reflector the new player's starting balance, after the fields every asset has, and
 * registers the type.
 */
#include "game/core/config/PlayerProfileConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

void PlayerProfileConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("startCoins", startCoins);
}

ENGINE_REGISTER_TYPE(PlayerProfileConfig, "PlayerProfileConfig")

}  // namespace Duvevidi
