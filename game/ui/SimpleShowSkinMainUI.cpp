/*
 * Reports a press on the back button as OnBackButton, which the main UI's hub forwards; backButton
 * must be set before Awake runs.
 */
#include "game/ui/SimpleShowSkinMainUI.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::UI {

void SimpleShowSkinMainUI::Reflect(engine::Reflector& r) {
    IShowSkinMainUI::Reflect(r);
    r.Field("backButton", backButton);
}

void SimpleShowSkinMainUI::Awake() {
    backButton->onClick.AddListener(engine::Delegate<>(this, &SimpleShowSkinMainUI::RaiseBack));
}

ENGINE_REGISTER_TYPE(SimpleShowSkinMainUI, "SimpleShowSkinMainUI")

}  // namespace Duvevidi::UI
