/*
 * Exposes the skins, boss items and tutorial coins to reflection after the base tab's fields, and
 * registers the type by name.
 */
#include "game/store/SkinsConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Store {

void SkinsConfig::Reflect(engine::Reflector& r) {
    StoreBaseTabConfig::Reflect(r);
    r.Field("items", items);
    r.Field("bossItems", bossItems);
    r.Field("tutorialCoins", tutorialCoins);
}

ENGINE_REGISTER_TYPE(SkinsConfig, "SkinsConfig")

}  // namespace Duvevidi::Store
