#pragma once
// The settings popup of the runner screen: switches for vibration, sound and music, a close
// button and the privacy policy. It edits the one settings record in place and tells the
// screen after every change; saving and applying are the flow controller's.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/records/SettingsData.h"
#include "game/ui/SettingsToggleUI.h"

namespace Duvevidi::UI {

class SettingUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> openedContent;
    engine::Ref<engine::GameObject> closedContent;  // shown while the popup is closed
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<SettingsToggleUI> vibrationToggle;
    engine::Ref<SettingsToggleUI> soundToggle;
    engine::Ref<SettingsToggleUI> musicToggle;
    std::shared_ptr<SettingsData> settingsData;
    engine::Delegate<> onChanged;  // may be empty; given by Open

    engine::Event<> OnCloseButton;
    engine::Event<> OnPrivacyPolicyButton;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // Once per panel: the record the switches edit.
    void Init(std::shared_ptr<SettingsData> settingsData);
    // Shows the popup with the record's present values.
    void Open(engine::Delegate<> onChanged);
    void Close();

private:
    void RaiseCloseButton() { OnCloseButton.Invoke(); }
    void RaisePrivacyPolicyButton() { OnPrivacyPolicyButton.Invoke(); }
    void OnVibrationClicked(bool isOn);
    void OnSoundClicked(bool isOn);
    void OnMusicClicked(bool isOn);
    void Changed();
};

}  // namespace Duvevidi::UI
