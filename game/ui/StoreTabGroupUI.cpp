/*
 * Lists the label, the tab button and the tab of one group to the reflector by name.
 */
#include "game/ui/StoreTabGroupUI.h"

#include "engine/reflect/Reflector.h"
#include "game/ui/StoreTabUI.h"
#include "game/ui/TabButtonUI.h"

namespace Duvevidi::UI {

void StoreTabGroupUI::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("tabButtonUI", tabButtonUI);
    r.Field("storeTabUI", storeTabUI);
}

}  // namespace Duvevidi::UI
