#pragma once
// The fighters' numbers and the reward multiplier of a won battle.
#include "engine/assets/Asset.h"
#include "game/battle/BattlerParams.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/RunnerRestult.h"

namespace Duvevidi::Battle {

class BattleConfig : public engine::Asset {
public:
    float lastForce = 0;
    float forceFromFriends = 0;
    BattlerParams playerPatams;
    BattlerParams bossParams;

    void Reflect(engine::Reflector& r) override;

    const BattlerParams& GetPlayerParams() const { return playerPatams; }
    const BattlerParams& GetBossParams() const { return bossParams; }

    // 1 plus a bonus for the runner's remaining health and the friends saved, cut down (not
    // rounded) to one decimal: the final road has one place per tenth.
    float GetMultiplier(BattleRestult battleRestult, RunnerRestult runnerRestult) const;
};

}  // namespace Duvevidi::Battle
