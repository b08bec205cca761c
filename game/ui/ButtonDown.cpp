/*
 * Passes a pointer press straight to the one delegate, if it is set, and ignores the event data.
 */
#include "game/ui/ButtonDown.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::UI {

void ButtonDown::OnPointerDown(const engine::PointerEventData&) {
    if (OnDown) OnDown();
}

ENGINE_REGISTER_TYPE(ButtonDown, "ButtonDown")

}  // namespace Duvevidi::UI
