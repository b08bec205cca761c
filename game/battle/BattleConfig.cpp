#include "game/battle/BattleConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Battle {

void BattlerParams::Reflect(engine::Reflector& r) {
    r.Field("force", force);
    r.Field("frequency", frequency);
}

void BattleConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("lastForce", lastForce);
    r.Field("forceFromFriends", forceFromFriends);
    r.Field("playerPatams", playerPatams);
    r.Field("bossParams", bossParams);
}

float BattleConfig::GetMultiplier(BattleRestult battleRestult, RunnerRestult runnerRestult) const {
    // Single precision throughout, so the tenth a result is cut down to is the one the road shows.
    const float friends = forceFromFriends * static_cast<float>(runnerRestult.sFriends) + 1.0f;
    const float bonus = lastForce * battleRestult.mainHealt01 * friends;
    const float tenths = (bonus + 1.0f) * 10.0f;
    return static_cast<float>(static_cast<int>(tenths)) / 10.0f;
}

ENGINE_REGISTER_TYPE(BattleConfig, "BattleConfig")

}  // namespace Duvevidi::Battle
