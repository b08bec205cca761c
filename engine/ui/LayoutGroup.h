#pragma once
// Places the active children of an element (those with rect transforms) one after another:
// the base of the grid, vertical and horizontal groups. Children are placed from the top-left
// corner of the padded area, the block of them aligned in it by childAlignment. The UI system
// lays groups out before pointer events and before drawing; LayoutNow does it at once.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Reflect(Reflector& r);
};

class LayoutGroup : public Component, public ILayoutSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Reflect(Reflector& r) override;
    void Awake() override;

    // Places the children now.
    virtual void LayoutNow() = 0;

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rect with its top-left corner at `topLeft` (from the padded area's
    // top-left, x right, y down) and of `size`, anchoring it to the parent's top-left corner.
    void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size) const;
    // Where a block of `blockSize` starts (its top-left, as for PlaceChild) inside the padded area.
    Vec2 BlockOrigin(Vec2 blockSize) const;
    Vec2 PaddedSize() const;
};

}  // namespace engine
