#pragma once
// One tab of the store screen as the designer lists it: a label, its tab button and the tab.
#include <string>

#include "engine/core/Ref.h"

class TabButtonUI;

namespace Duvevidi::UI {

class StoreTabUI;

struct StoreTabGroupUI {
    std::string name;
    engine::Ref<TabButtonUI> tabButtonUI;
    engine::Ref<StoreTabUI> storeTabUI;

    void Reflect(engine::Reflector& r);
};

}  // namespace Duvevidi::UI
