/*
 * Keeps a coin's particle burst hidden until the coin is destroyed, then lets the burst outlive
 * it. DestroyCoin detaches and plays the burst, and a routine removes it once it stops.
 */
#include "game/runner/coins/CoinManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/runner/fog/FogEffectObject.h"

namespace Duvevidi::Runner {
namespace {

// Runs on the scene's routine host: the coin is gone by the time the burst ends.
engine::Routine DestroyWhenStopped(engine::Ref<engine::ParticleSystem> particle) {
    // Gives the burst the rest of its first frame before isPlaying is asked.
    co_await engine::WaitForEndOfFrame();
    while (particle && particle->isPlaying()) co_await engine::WaitForNextFrame();
    if (particle) engine::Destroy(particle->gameObject());
}

}  // namespace

void CoinManager::Reflect(engine::Reflector& r) {
    ICoinManager::Reflect(r);
    r.Field("coinParticle", coinParticle);
}

void CoinManager::Awake() {
    if (coinParticle) coinParticle->gameObject()->SetActive(false);
    // The marker lets the arena's SetupFogEffect find this coin among the level's objects.
    gameObject()->AddComponent<FogEffectObject>();
}

void CoinManager::DestroyCoin() {
    if (coinParticle) {
        coinParticle->gameObject()->SetActive(true);
        coinParticle->Play();
        // Detached before the coin is destroyed; as a child the burst would vanish with it.
        coinParticle->transform()->SetParent(nullptr, true);
    }
    engine::Destroy(gameObject());
    if (coinParticle) scene()->RoutineHost().StartRoutine(DestroyWhenStopped(coinParticle));
}

ENGINE_REGISTER_TYPE(CoinManager, "CoinManager")

}  // namespace Duvevidi::Runner
