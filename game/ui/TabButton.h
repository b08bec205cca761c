#pragma once
// A button of a general tab group: clicks select it in its group, a pointer leaving it resets
// the group's looks.
#include "engine/core/Ref.h"
#include "engine/reflect/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"

class TabGroup;

class TabButton : public engine::Component, public engine::IPointerClickHandler, public engine::IPointerExitHandler {
public:
    engine::Ref<TabGroup> tabGroup;
    engine::Ref<engine::GameObject> activeTab;
    engine::Ref<engine::GameObject> noActiveTab;
    engine::CallbackList onTabSelected;
    engine::CallbackList onTabDeselected;

    void Reflect(engine::Reflector& r) override;
    // Joins its group.
    void Start() override;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

    void Select() { onTabSelected.Invoke(); }
    void Deselect() { onTabDeselected.Invoke(); }
};
