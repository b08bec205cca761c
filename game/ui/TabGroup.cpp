/*
 * Keeps one tab button selected and sets the looks and pages to match, with ResetTabs closing the
 * other buttons.
 */
#include "game/ui/TabGroup.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/TabButton.h"

void TabGroup::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("tabButtons", tabButtons);
    r.Field("selectedTab", selectedTab);
    r.Field("objectsToSwap", objectsToSwap);
}

void TabGroup::Start() { selectedTab = tabButtons.empty() ? nullptr : tabButtons.front(); }

void TabGroup::Subscribe(TabButton* button) { tabButtons.emplace_back(button); }

void TabGroup::OnTabExit(TabButton*) { ResetTabs(); }

void TabGroup::OnTabSelected(TabButton* button) {
    if (selectedTab) selectedTab->Deselect();
    selectedTab = button;
    button->Select();
    // Runs after selectedTab has changed, so the former button is no longer skipped and gets its
    // closed look.
    ResetTabs();
    button->noActiveTab->SetActive(false);
    button->activeTab->SetActive(true);
    const int k = button->transform()->GetSiblingIndex();
    // A button third among its siblings gives k = 2, so only page 2 shows; a k past the pages
    // hides them all.
    for (std::size_t i = 0; i < objectsToSwap.size(); ++i) objectsToSwap[i]->SetActive(static_cast<int>(i) == k);
}

void TabGroup::ResetTabs() {
    for (const auto& button : tabButtons) {
        if (!button || button == selectedTab) continue;
        button->noActiveTab->SetActive(true);
        button->activeTab->SetActive(false);
    }
}

ENGINE_REGISTER_TYPE(TabGroup, "TabGroup")
