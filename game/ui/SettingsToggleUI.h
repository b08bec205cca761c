#pragma once
// One on/off switch of the settings popup. It holds its value for display only; the settings
// record is the truth and is shown again at every opening.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Duvevidi::UI {

class SettingsToggleUI : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // may be empty: then only code sets the switch
    engine::Ref<engine::Image> toggleOn_Image;
    engine::Ref<engine::Image> toggleOff_Image;

    engine::Event<bool> OnClicked;  // the new value, after a press

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // The value, without touching the look.
    bool IsOn() const { return isOn_; }
    void IsOn(bool value) { isOn_ = value; }
    // The value and its look.
    void SetIsOnOf(bool isOn);

private:
    void OnPressed();

    bool isOn_ = false;
};

}  // namespace Duvevidi::UI
