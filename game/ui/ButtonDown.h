#pragma once
// A press area that answers the moment the finger goes down, not on release like a button's
// click: the runner screen's tap-to-start area.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Duvevidi::UI {

class ButtonDown : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Delegate<> OnDown;  // may be empty

    void OnPointerDown(const engine::PointerEventData& eventData) override;
};

}  // namespace Duvevidi::UI
