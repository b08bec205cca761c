/*
 * Exposes an anchor's list of item names to reflection and registers the component type by name.
 */
#include "game/player/ItemAssetID.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Player {

void ItemAssetID::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("ids", ids);
}

ENGINE_REGISTER_TYPE(ItemAssetID, "ItemAssetID")

}  // namespace Duvevidi::Player
