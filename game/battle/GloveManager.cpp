/*
 * Turns a glove's trigger contact into a short visual effect and a splash of paint. OnTriggerEnter
 * filters the contact by the GloveHitTrigger marker, starts OnEffect when there are effects to
 * pick from, and hands the hit object to Splash, which finds the paint and asks WaterDrop for the
 * drops. Health is not touched here: ZorvoBattleManager counts the punches on its own.
 */
#include "game/battle/GloveManager.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/battle/GloveHitTrigger.h"
#include "game/battle/ZorvoBossManager.h"
#include "game/player/IPlayerManager.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/SplashMasks.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/store/ColorsConfig.h"

namespace Duvevidi::Battle {

using Plenko::Effects::DropConfig;
using Plenko::Effects::DropSplash;
using Plenko::Effects::WaterDrop;

void GloveManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("waterdropsCount", waterdropsCount);
    r.Field("particles", particles);
    r.Field("waterDropPrefab", waterDropPrefab);
    r.Field("dropSplashPrefab", dropSplashPrefab);
    r.Field("colorsConfig", colorsConfig);
}

void GloveManager::OnTriggerEnter(engine::Collider* other) {
    // Only the touched collider's own object counts: a limb of a fighter is not its body.
    auto* hit = other->GetComponent<GloveHitTrigger>();
    // Without the second test a fighter would splash itself when its glove brushes its own body. A
    // glove with no marker among its parents passes it for any marked body.
    if (!hit || hit == GetComponentInParent<GloveHitTrigger>()) return;
    if (!particles.empty()) StartRoutine(OnEffect());
    Splash(*hit->gameObject());
}

// The drops take the paint of the fighter that was hit; a target of neither kind keeps the
// drops as they were made.
static DropConfig* PaintOf(const engine::GameObject& fighter) {
    if (auto* runner = fighter.GetComponent<Player::IPlayerManager>()) return runner->GetDropConfig();
    if (auto* boss = fighter.GetComponent<ZorvoBossManager>()) return boss->GetDropConfig();
    return nullptr;
}

void GloveManager::Splash(const engine::GameObject& hitFighter) {
    // The upper bound is left out: a waterdropsCount of 5 gives 2, 3 or 4 drops.
    const int count = engine::Random::Range(waterdropsCount / 2, waterdropsCount);
    DropConfig* paint = PaintOf(hitFighter);
    WaterDrop::CreateDrop(count, transform()->position(), waterDropPrefab.get(), [this, paint](WaterDrop* drop) {
        if (paint) OnCreateDrop(drop, dropSplashPrefab.get(), paint);
    });
}

void GloveManager::OnCreateDrop(WaterDrop* waterDrop, DropSplash* splashPrefab, DropConfig* dropConfig) {
    waterDrop->Set(dropConfig, Plenko::Effects::RandomSplashMask(*colorsConfig), splashPrefab);
}

engine::Routine GloveManager::OnEffect() {
    // Needs a non-empty list, which OnTriggerEnter checks; an empty slot in it ends the routine
    // without an effect.
    const auto& chosen = particles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(particles.size())))];
    if (!chosen) co_return;
    engine::GameObject* effect =
        engine::Instantiate(chosen.get(), transform()->position(), transform()->rotation());
    effect->SetActive(true);
    // The effect may be destroyed elsewhere during the wait, so this Ref is tested before
    // destroying it.
    engine::Ref<engine::GameObject> alive = effect;
    co_await engine::WaitForSeconds(0.25f);
    if (alive) scene()->Destroy(effect);
}

}  // namespace Duvevidi::Battle

ENGINE_REGISTER_TYPE(Duvevidi::Battle::GloveManager, "GloveManager")
