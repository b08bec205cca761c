/*
 * Ties the settings switches to one shared record. Awake links the two plain buttons to the public
 * events, and Init must come before Open, which reads the record Init stores. A press travels from
 * a toggle's OnClicked to its handler, which writes one field and then reports through onChanged.
 */
#include "game/ui/SettingUI.h"

#include <utility>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::UI {

void SettingUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("openedContent", openedContent);
    r.Field("closedContent", closedContent);
    r.Field("closeButton", closeButton);
    r.Field("privacyPolicyButton", privacyPolicyButton);
    r.Field("vibrationToggle", vibrationToggle);
    r.Field("soundToggle", soundToggle);
    r.Field("musicToggle", musicToggle);
}

void SettingUI::Awake() {
    closeButton->onClick.AddListener(engine::Delegate<>(this, &SettingUI::RaiseCloseButton));
    privacyPolicyButton->onClick.AddListener(engine::Delegate<>(this, &SettingUI::RaisePrivacyPolicyButton));
}

void SettingUI::Init(std::shared_ptr<SettingsData> record) {
    settingsData = std::move(record);
    vibrationToggle->OnClicked.Add(this, &SettingUI::OnVibrationClicked);
    soundToggle->OnClicked.Add(this, &SettingUI::OnSoundClicked);
    musicToggle->OnClicked.Add(this, &SettingUI::OnMusicClicked);
}

void SettingUI::Open(engine::Delegate<> changed) {
    // Replaces the callback of the previous opening.
    onChanged = std::move(changed);
    openedContent->SetActive(true);
    closedContent->SetActive(false);
    // SetIsOnOf raises no OnClicked, so filling in the switches neither writes to the record nor
    // calls onChanged.
    vibrationToggle->SetIsOnOf(settingsData->vibrationIsOn);
    soundToggle->SetIsOnOf(settingsData->soundIsOn);
    musicToggle->SetIsOnOf(settingsData->musicIsOn);
}

// Only swaps the two contents; the record and the callback stay until the next Open replaces the
// callback.
void SettingUI::Close() {
    openedContent->SetActive(false);
    closedContent->SetActive(true);
}

void SettingUI::OnVibrationClicked(bool isOn) {
    // Written before the report, so the callback already finds the new value in the record.
    settingsData->vibrationIsOn = isOn;
    Changed();
}

void SettingUI::OnSoundClicked(bool isOn) {
    settingsData->soundIsOn = isOn;
    Changed();
}

void SettingUI::OnMusicClicked(bool isOn) {
    settingsData->musicIsOn = isOn;
    Changed();
}

void SettingUI::Changed() {
    if (onChanged) onChanged();
}

ENGINE_REGISTER_TYPE(SettingUI, "SettingUI")

}  // namespace Duvevidi::UI
