/*
 * Runs one switch: a press flips the stored value, updates the look and only then raises
 * OnClicked, so listeners find the switch in its new state. SetIsOnOf called from code raises no
 * event.
 */
#include "game/ui/SettingsToggleUI.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::UI {

void SettingsToggleUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("button", button);
    r.Field("toggleOn_Image", toggleOn_Image);
    r.Field("toggleOff_Image", toggleOff_Image);
}

void SettingsToggleUI::Awake() {
    if (button) button->onClick.AddListener(engine::Delegate<>(this, &SettingsToggleUI::OnPressed));
}

void SettingsToggleUI::OnPressed() {
    // The inner IsOn reads the value and the outer overload stores it.
    IsOn(!IsOn());
    SetIsOnOf(IsOn());
    OnClicked.Invoke(IsOn());
}

void SettingsToggleUI::SetIsOnOf(bool isOn) {
    IsOn(isOn);
    toggleOn_Image->gameObject()->SetActive(isOn);
    toggleOff_Image->gameObject()->SetActive(!isOn);
}

ENGINE_REGISTER_TYPE(SettingsToggleUI, "SettingsToggleUI")

}  // namespace Duvevidi::UI
