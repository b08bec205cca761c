#pragma once
// A coin that bursts into sparkles when taken. The sparkles outlive the coin and clear
// themselves away once they have died out.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/runner/coins/ICoinManager.h"

namespace Duvevidi::Runner {

class CoinManager : public ICoinManager {
public:
    engine::Ref<engine::ParticleSystem> coinParticle;  // a hidden child of the coin until taken

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void DestroyCoin() override;
};

}  // namespace Duvevidi::Runner
