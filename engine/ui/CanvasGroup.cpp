/*
 * Works out the opacity and permissions an object gets from the canvas groups on it and above it.
 * GroupStateOf walks the chain of parents and folds each object's groups in through ApplyGroups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(engine::CanvasGroup, "CanvasGroup")

namespace engine {

void CanvasGroup::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("alpha", alpha);
    r.Field("interactable", interactable);
    r.Field("blocksRaycasts", blocksRaycasts);
    r.Field("ignoreParentGroups", ignoreParentGroups);
}

GroupState ApplyGroups(const GroupState& outer, const GameObject& object) {
    std::vector<CanvasGroup*> groups;
    object.GetComponents(groups);
    GroupState state = outer;
    // A pass of its own, so the reset cannot wipe out a group on the same object. With outer alpha
    // 0.5 and a group of 0.5 the result is 0.25, or 0.5 if that group ignores its parents.
    for (CanvasGroup* g : groups)
        if (g->enabled() && g->ignoreParentGroups) state = GroupState{};
    for (CanvasGroup* g : groups) {
        if (!g->enabled()) continue;
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    return state;
}

GroupState GroupStateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = object.transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    GroupState state;
    // Root first, because ignoreParentGroups must discard only what came from above.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = ApplyGroups(state, **it);
    return state;
}

}  // namespace engine
