#pragma once
// A general tab group, apart from the store's own tab switching: clicking a tab button selects
// it, shows its open look and the page at its position among its siblings, and closes the rest.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class TabButton;

class TabGroup : public engine::Component {
public:
    std::vector<engine::Ref<TabButton>> tabButtons;
    engine::Ref<TabButton> selectedTab;
    std::vector<engine::Ref<engine::GameObject>> objectsToSwap;  // the pages, by the buttons' sibling positions

    void Reflect(engine::Reflector& r) override;
    // The first button starts selected.
    void Start() override;

    void Subscribe(TabButton* button);
    void OnTabExit(TabButton* button);
    void OnTabSelected(TabButton* button);
    // Every button but the selected one shows its closed look.
    void ResetTabs();
};
