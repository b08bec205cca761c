#pragma once
// The skin room's screen: its showcase is the template's own; the screen adds the way back.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/contracts/ui/IShowSkinMainUI.h"

namespace Duvevidi::UI {

class SimpleShowSkinMainUI : public IShowSkinMainUI {
public:
    engine::Ref<engine::Button> backButton;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

private:
    void RaiseBack() { OnBackButton.Invoke(); }
};

}  // namespace Duvevidi::UI
