#pragma once
// Turns the pointer's frame state into UI events. On a press: enter, then down to the nearest
// down handler of the hit object. While held: enter / exit as the pointer crosses elements, and
// a drag once it has moved past the threshold (the press then clicks no more). On release: up
// to the element that took the press, click when released over the element whose click handler
// took the press, then exit from every element still entered. A finger has no hover, so the
// pointer enters elements only while it is down.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

class PointerDispatcher {
public:
    using Raycast = std::function<GameObject*(Vec2)>;

    void Dispatch(const PointerState& pointer, const Raycast& raycast, float dragThreshold);

private:
    void Press(GameObject* hit);
    void Hold(GameObject* hit, float dragThreshold);
    void Release(GameObject* hit);
    // Enters the hit's chain (it and its ancestors) and exits what is no longer in it.
    void Hover(GameObject* hit);

    PointerEventData data_;
    std::vector<Ref<GameObject>> entered_;  // nearest first
    Ref<GameObject> upTarget_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> dragTarget_;
    bool pressing_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
};

}  // namespace engine
