/*
 * Reflects the cell's five references and registers its type; nothing here touches the objects
 * behind them.
 */
#include "game/ui/ShopItemUI.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

void ShopItemUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("icon", icon);
    r.Field("lockedMark", lockedMark);
    r.Field("unlockedMark", unlockedMark);
    r.Field("selectedMark", selectedMark);
    r.Field("priceText", priceText);
}

ENGINE_REGISTER_TYPE(ShopItemUI, "ShopItemUI")
