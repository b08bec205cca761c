/*
 * Binds the root's three catalogue references to their field names, after the base asset's own
 * fields, and registers the type.
 */
#include "game/store/StoreConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Store {

void StoreConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("skinsConfig", skinsConfig);
    r.Field("colorsConfig", colorsConfig);
    r.Field("itemAssetsConfig", itemAssetsConfig);
}

ENGINE_REGISTER_TYPE(StoreConfig, "StoreConfig")

}  // namespace Duvevidi::Store
