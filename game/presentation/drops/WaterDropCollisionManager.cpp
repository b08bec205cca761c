/*
 * Answers lasting contact with the road by spawning bursts of drops at the body's own position.
 * OnCollisionStay limits the rate, picks a burst size and lets WaterDrop::CreateDrop make the
 * drops, dressing each through the callback. Setup, or the reflected fields, must supply the
 * prefabs and configs before the first contact.
 */
#include "game/presentation/drops/WaterDropCollisionManager.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/SplashMasks.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/store/ColorsConfig.h"

namespace Plenko::Effects {

void WaterDropCollisionManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("waterdropsCount", waterdropsCount);
    r.Field("waterDropPrefab", waterDropPrefab);
    r.Field("dropSplashPrefab", dropSplashPrefab);
    r.Field("dropConfig", dropConfig);
    r.Field("dropTime", dropTime);
    r.Field("colorsConfig", colorsConfig);
    r.Field("collisionTime", collisionTime);
}

void WaterDropCollisionManager::Setup(WaterDrop* dropPrefab, DropSplash* splashPrefab,
                                      Duvevidi::Store::ColorsConfig* colors, DropConfig* dropData, float time) {
    waterDropPrefab = dropPrefab;
    dropSplashPrefab = splashPrefab;
    colorsConfig = colors;
    dropConfig = dropData;
    dropTime = time;
}

void WaterDropCollisionManager::OnCollisionStay(const engine::Collision& collision) {
    const float now = engine::Time::time();
    // With collisionTime at its default of 0, the first burst also has to wait until the clock has
    // passed dropTime.
    if (now - collisionTime <= dropTime) return;
    // Stamped before the tag test, so touching something other than the road also uses up the
    // interval.
    collisionTime = now;
    if (!collision.gameObject->CompareTag("Road")) return;
    // The upper bound is left out: the default of 5 gives 2, 3 or 4 drops.
    const int count = engine::Random::Range(waterdropsCount / 2, waterdropsCount);
    WaterDrop::CreateDrop(count, transform()->position(), waterDropPrefab.get(), [this](WaterDrop* drop) {
        // The mask is drawn anew for each drop, so one burst can leave differently shaped
        // splashes.
        drop->Set(dropConfig.get(), RandomSplashMask(*colorsConfig), dropSplashPrefab.get());
    });
}

ENGINE_REGISTER_TYPE(WaterDropCollisionManager, "WaterDropCollisionManager")

}  // namespace Plenko::Effects
