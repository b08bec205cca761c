/*
 * Sorts the components of a canvas's tree into lists by kind. Collect empties the lists and starts
 * a recursive walk, which asks PartKinds for each live component's kind bits and casts only those
 * that have one. The order of the lists comes from when the walk fills them, before or after it
 * descends.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EdgeFit.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

std::uint8_t PartKinds::Of(const Component& component) {
    // The type of the actual object, not Component, since the class is polymorphic.
    const std::type_info* type = &typeid(component);
    auto it = kinds_.find(type);
    if (it != kinds_.end()) return it->second;
    std::uint8_t kinds = 0;
    if (dynamic_cast<const EdgeFitter*>(&component)) kinds |= kEdgeFitter;
    if (dynamic_cast<const ContentSizeFitter*>(&component)) kinds |= kSizeFitter;
    if (dynamic_cast<const LayoutGroup*>(&component)) kinds |= kGroup;
    if (dynamic_cast<const ScrollRect*>(&component)) kinds |= kScrollView;
    // A result of 0 is stored too, which spares the many components that are no part the four
    // casts next time.
    kinds_.emplace(type, kinds);
    return kinds;
}

void CanvasTree::Collect(const GameObject& root, PartKinds& kinds) {
    edgeFitters.clear();
    sizeFitters.clear();
    groups.clear();
    scrollViews.clear();
    Walk(root, kinds);
}

// Only the parts are cast; any other component costs one look-up of its type.
void CanvasTree::Walk(const GameObject& object, PartKinds& kinds) {
    // A destroyed object ends the walk here, so nothing beneath it is collected either.
    if (!object.IsAlive()) return;
    bool sized = false;
    for (const auto& c : object.components()) {
        if (!c->IsAlive()) continue;
        const std::uint8_t kind = kinds.Of(*c);
        if (kind & PartKinds::kEdgeFitter) edgeFitters.push_back(dynamic_cast<EdgeFitter*>(c.get()));
        if (kind & PartKinds::kGroup) groups.push_back(dynamic_cast<LayoutGroup*>(c.get()));
        if (kind & PartKinds::kScrollView) scrollViews.push_back(dynamic_cast<ScrollRect*>(c.get()));
        sized = sized || (kind & PartKinds::kSizeFitter);
    }
    for (const Transform* child : object.transform()->rawChildren()) Walk(*child->gameObject(), kinds);
    // Left until the children are done, so that inner fitters come before outer ones; an outer
    // size can depend on the inner ones.
    if (sized) object.GetComponents(sizeFitters);
}

}  // namespace engine
