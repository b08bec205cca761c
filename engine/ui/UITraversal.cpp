/*
 * Visits each canvas's tree recursively, handing every object the clip and group state narrowed by
 * its ancestors and itself.
 */
#include "engine/ui/UITraversal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect MaskedClip(const GameObject& go, const Rect& clip) {
    auto* mask = go.GetComponent<RectMask2D>();
    auto* rt = dynamic_cast<RectTransform*>(go.transform());
    // Without an enabled mask and a rect transform, the parent's clip passes through unchanged.
    if (!mask || !mask->enabled() || !rt) return clip;
    return clip.Intersect(rt->ScreenRect());
}

void Walk(GameObject& go, const Rect& parentClip, const GroupState& parentGroup,
          const std::function<void(const UIVisit&)>& visit) {
    // Returning here skips the whole subtree.
    if (!go.IsAlive() || !go.activeInHierarchy()) return;
    UIVisit here{&go, MaskedClip(go, parentClip), ApplyGroups(parentGroup, go)};
    visit(here);
    // Children inherit this object's results, so nested masks can only shrink the clip.
    for (Transform* child : go.transform()->rawChildren()) Walk(*child->gameObject(), here.clip, here.group, visit);
}

}  // namespace

void WalkUI(const std::vector<Canvas*>& canvases, const Rect& screen, const std::function<void(const UIVisit&)>& visit) {
    for (Canvas* canvas : canvases) Walk(*canvas->gameObject(), screen, GroupState{}, visit);
}

}  // namespace engine
