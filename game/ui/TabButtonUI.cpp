/*
 * Passes the button's clicks on as OnClicked and swaps the two looks; a click alone changes no
 * look here, so the listener's side has to call Trigger.
 */
#include "game/ui/TabButtonUI.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

void TabButtonUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("button", button);
    r.Field("activeObj", activeObj);
    r.Field("inactiveObj", inactiveObj);
}

void TabButtonUI::Awake() { button->onClick.AddListener(engine::Delegate<>(this, &TabButtonUI::RaiseClicked)); }

void TabButtonUI::Trigger(bool isOn) {
    activeObj->SetActive(isOn);
    inactiveObj->SetActive(!isOn);
}

ENGINE_REGISTER_TYPE(TabButtonUI, "TabButtonUI")
