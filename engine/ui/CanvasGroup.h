#pragma once
// Settings for a whole UI subtree: its opacity, whether its controls react, whether its graphics
// can be hit. Nested groups combine unless a group ignores its parents.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Reflect(Reflector& r) override;
};

// What the groups above an object (the object included) allow.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);
// What the groups below `outer` make of it on `object`: the object's own enabled groups
// combined with `outer`, or without it when one of them ignores its parents.
GroupState ApplyGroups(const GroupState& outer, const GameObject& object);

}  // namespace engine
