/*
 * Passes pointer events on to the tab group, which holds the selection and sets the buttons'
 * looks; Start joins that group, so tabGroup must be set before it runs.
 */
#include "game/ui/TabButton.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/TabGroup.h"

void TabButton::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("tabGroup", tabGroup);
    r.Field("activeTab", activeTab);
    r.Field("noActiveTab", noActiveTab);
    r.Field("onTabSelected", onTabSelected);
    r.Field("onTabDeselected", onTabDeselected);
}

void TabButton::Start() { tabGroup->Subscribe(this); }

void TabButton::OnPointerClick(const engine::PointerEventData&) { tabGroup->OnTabSelected(this); }

void TabButton::OnPointerExit(const engine::PointerEventData&) { tabGroup->ResetTabs(); }

ENGINE_REGISTER_TYPE(TabButton, "TabButton")
