#pragma once
// One tab button of the store: it tells when it is pressed and shows whether its tab is open.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

class TabButtonUI : public engine::Component {
public:
    engine::Event<> OnClicked;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> activeObj;    // the look of the open tab
    engine::Ref<engine::GameObject> inactiveObj;  // the look of a closed tab

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    void Trigger(bool isOn);

private:
    void RaiseClicked() { OnClicked.Invoke(); }
};
