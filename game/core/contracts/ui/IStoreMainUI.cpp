/*
 * Connects the store screen's stored fields to the reflector and switches its tabs, giving the
 * chosen one its data before showing it.
 */
#include "game/core/contracts/ui/IStoreMainUI.h"

#include "engine/reflect/Reflector.h"
#include "game/ui/StoreTabUI.h"
#include "game/ui/TabButtonUI.h"

namespace Duvevidi::UI {

void IStoreMainUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("storeConfig", storeConfig);
    r.Field("storeTabs", storeTabs);
    r.Field("storeTutorialHelper", storeTutorialHelper);
}

void IStoreMainUI::Swichtabs(int tabIndex, Store::StoreConfig* catalogue) {
    for (int i = 0; i < static_cast<int>(storeTabs.size()); ++i) {
        StoreTabGroupUI& tab = storeTabs[static_cast<std::size_t>(i)];
        tab.tabButtonUI->Trigger(i == tabIndex);
        if (i != tabIndex) tab.storeTabUI->Close();
    }
    // An index outside the list leaves every tab closed and its button off: with two tabs, 2
    // matches neither in the loop and ends here.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(storeTabs.size())) return;
    StoreTabUI& chosen = *storeTabs[static_cast<std::size_t>(tabIndex)].storeTabUI;
    chosen.SetStoreConfig(catalogue);
    chosen.UpdataStoreData(storeData);
    chosen.Show();
}

}  // namespace Duvevidi::UI
