/*
 * Names the serialised fields of the store's entry records. The four entry kinds nest the shared
 * record under "baseConfig", so id, icons, state and gift flag are described in one place and a
 * field added there reaches all four.
 */
#include "game/store/StoreItemConfigs.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Store {

// These records are plain structs, not assets, so there is no base Reflect to call first.
void StoreBaseItemConfig::Reflect(engine::Reflector& r) {
    r.Field("id", id);
    r.Field("icon", icon);
    r.Field("lockedIcon", lockedIcon);
    r.Field("state", state);
    r.Field("isGift", isGift);
}

void SkinItemConfig::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("baseConfig", baseConfig);
    r.Field("runnerSkinManager", runnerSkinManager);
    r.Field("boxersSkinManager", boxersSkinManager);
}

void BossSkinItemConfig::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("baseConfig", baseConfig);
    r.Field("boxersSkinManager", boxersSkinManager);
}

void ColorItemConfig::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("baseConfig", baseConfig);
    r.Field("skinMaterial", skinMaterial);
    r.Field("dropConfig", dropConfig);
}

void ItemAssetConfig::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("baseConfig", baseConfig);
    r.Field("itemAssetManager", itemAssetManager);
    r.Field("adsToUnlock", adsToUnlock);
}

}  // namespace Duvevidi::Store
