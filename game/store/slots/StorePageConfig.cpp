/*
 * Lists the serialised fields of a store page and of the skin records it holds, the base asset's
 * fields coming first.
 */
#include "game/store/slots/StorePageConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Slots {

void StoreSkinsConfig::Reflect(engine::Reflector& r) {
    r.Field("unlockedSprite", unlockedSprite);
    r.Field("skinPrefab", skinPrefab);
    r.Field("adsToUnlock", adsToUnlock);
    r.Field("itemState", itemState);
    r.Field("id", id);
}

void StorePageConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("_name", _name);
    r.Field("_takeCoinsForWatchAd", _takeCoinsForWatchAd);
    r.Field("_priceUnlockItem", _priceUnlockItem);
    r.Field("storeSkinConfig", storeSkinConfig);
}

// The page alone is registered; StoreSkinsConfig is a plain struct held by value in the page's
// vector.
ENGINE_REGISTER_TYPE(StorePageConfig, "StorePageConfig")

}  // namespace Duvevidi::Slots
