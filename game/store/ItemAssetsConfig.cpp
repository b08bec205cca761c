/*
 * Exposes the item list to reflection after the base tab's fields and registers the type by name.
 */
#include "game/store/ItemAssetsConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Store {

void ItemAssetsConfig::Reflect(engine::Reflector& r) {
    StoreBaseTabConfig::Reflect(r);
    r.Field("items", items);
}

ENGINE_REGISTER_TYPE(ItemAssetsConfig, "ItemAssetsConfig")

}  // namespace Duvevidi::Store
