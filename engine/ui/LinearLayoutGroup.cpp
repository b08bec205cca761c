/*
 * Lays children out in a line, with one implementation for rows and columns that indexes vectors
 * by main and cross axis. LayoutNow measures all the children before placing any, since the
 * alignment needs the size of the whole block. PreferredLayoutSize does the same sum from the
 * children's current sizes and adds the padding.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::VerticalLayoutGroup, "VerticalLayoutGroup")
ENGINE_REGISTER_TYPE(engine::HorizontalLayoutGroup, "HorizontalLayoutGroup")

namespace engine {

void LinearLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.Field("spacing", spacing);
    r.Field("childForceExpand", childForceExpand);
}

// Positions here run right (x) and down (y) from the padded area's top-left corner.
void LinearLayoutGroup::LayoutNow() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    const int main = axis_, cross = 1 - axis_;
    const Vec2 padded = PaddedSize();
    std::vector<Vec2> sizes;
    Vec2 block(0);
    for (RectTransform* child : children) {
        Vec2 size = child->rect().size();
        // A stretched child makes the block as wide as the padded area, which leaves the cross
        // alignment nothing to shift.
        if (childForceExpand) size[cross] = padded[cross];
        block[main] += size[main];
        block[cross] = std::max(block[cross], size[cross]);
        sizes.push_back(size);
    }
    // Gaps lie only between children: three of 50 with spacing 10 take 150 + 20 = 170. The early
    // return for no children keeps the unsigned size() - 1 from wrapping.
    block[main] += spacing * static_cast<float>(children.size() - 1);
    const Vec2 origin = BlockOrigin(block);
    // A column aligns across by x; a row aligns by y, flipped because positions here run down.
    const float crossAlign = cross == 0 ? AnchorFraction(childAlignment).x : 1 - AnchorFraction(childAlignment).y;
    float along = origin[main];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 topLeft;
        topLeft[main] = along;
        // Each child is also aligned within the block: a child of 60 in a block of 100 with
        // crossAlign 0.5 is shifted by 20.
        topLeft[cross] = origin[cross] + (block[cross] - sizes[i][cross]) * crossAlign;
        PlaceChild(*children[i], topLeft, sizes[i]);
        along += sizes[i][main] + spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredLayoutSize() const {
    auto children = LayoutChildren();
    const int main = axis_, cross = 1 - axis_;
    Vec2 size(0);
    for (RectTransform* child : children) {
        Vec2 s = child->rect().size();
        size[main] += s[main];
        size[cross] = std::max(size[cross], s[cross]);
    }
    // Without this guard, size() - 1 would wrap to a huge value for an empty group.
    if (!children.empty()) size[main] += spacing * static_cast<float>(children.size() - 1);
    return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace engine
