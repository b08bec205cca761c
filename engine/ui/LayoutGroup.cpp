/*
 * Supplies what the concrete groups share: which children take part, how much room the padding
 * leaves, and the conversion from top-left, y-down layout positions to anchored rects. A group
 * calls LayoutChildren, measures its block, gets the start from BlockOrigin and passes each child
 * to PlaceChild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Padding::Reflect(Reflector& r) {
    r.Field("left", left);
    r.Field("right", right);
    r.Field("top", top);
    r.Field("bottom", bottom);
}

void LayoutGroup::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("padding", padding);
    r.Field("childAlignment", childAlignment);
}

void LayoutGroup::Awake() { EnsureRectTransform(*gameObject()); }

RectTransform& LayoutGroup::rectTransform() const { return EnsureRectTransform(*gameObject()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->rawChildren()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && rt->gameObject()->IsAlive() && rt->gameObject()->activeSelf()) out.push_back(rt);
    }
    return out;
}

Vec2 LayoutGroup::PaddedSize() const {
    return rectTransform().rect().size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

Vec2 LayoutGroup::BlockOrigin(Vec2 blockSize) const {
    // Negative when the block is larger than the area; a centred block then spills over equally on
    // both sides.
    Vec2 free = PaddedSize() - blockSize;
    Vec2 align = AnchorFraction(childAlignment);
    return Vec2(free.x * align.x, free.y * (1 - align.y));
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const {
    const Vec2 pivot = child.pivot();
    // Anchored positions run up and refer to the pivot, so y is negated and the pivot's offset
    // added. With left and top padding 10, topLeft (0, 0), size 100 x 40 and a centred pivot, the
    // position is (60, -30).
    Vec2 position(padding.left + topLeft.x + pivot.x * size.x, -(padding.top + topLeft.y) - (1 - pivot.y) * size.y);
    child.Set(Vec2(0, 1), Vec2(0, 1), pivot, position, size);
}

}  // namespace engine
