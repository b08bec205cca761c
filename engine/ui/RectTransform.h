#pragma once
// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta. Adding one replaces the object's transform.
//
// World space of the UI is screen pixels (origin bottom-left, y up): a canvas's root sits at the
// screen centre scaled by the canvas scale, so position() of any element is its pivot on screen
// and Transform's world-space operations (SetParent keeping the world position, placing one
// element at another's position) work on UI elements as on any object.
//
// The anchored position is what is stored; the local position follows it whenever the element's
// or a parent's rectangle changes. Setting the local or world position sets the anchored one.
#include <array>

#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    void Reflect(Reflector& r) override;
    void OnValidate() override;

    const Vec2& anchorMin() const { return anchorMin_; }
    void anchorMin(const Vec2& v);
    const Vec2& anchorMax() const { return anchorMax_; }
    void anchorMax(const Vec2& v);
    const Vec2& pivot() const { return pivot_; }
    void pivot(const Vec2& v);
    const Vec2& anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(const Vec2& v);
    const Vec2& sizeDelta() const { return sizeDelta_; }
    void sizeDelta(const Vec2& v);
    // Sets the size along one axis whatever the anchors (sizeDelta makes up the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, pivot, position and size in one go (one re-placement of the children).
    void Set(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& pivot, const Vec2& anchoredPosition,
             const Vec2& sizeDelta);

    // The rectangle in the element's own units, relative to its pivot.
    Rect rect() const;
    // Corners in world space (screen pixels): bottom-left, bottom-right, top-right, top-left.
    std::array<Vec3, 4> WorldCorners() const;
    // The bounds of the world corners: the element's area on screen in pixels.
    Rect ScreenRect() const;
    // The rectangle in canvas units, from the canvas's bottom-left corner.
    Rect CanvasRect() const;
    // Whether a screen point lies on the element (rotated or mirrored ones included).
    bool ContainsScreenPoint(const Vec2& point) const;

    // The parent's rect transform, or null at the top of a UI tree.
    RectTransform* parentRect() const;
    // The root canvas the element belongs to, or null.
    Canvas* canvas() const;

protected:
    void OnTransformChanged() override;
    void OnParentSet(bool worldPositionStays) override;

private:
    friend class Canvas;
    // The parent's point the anchored position is measured from, in the parent's local units.
    Vec2 AnchorReference() const;
    // Puts the local position where the anchored position says; then re-places the children
    // when the rect itself may have changed.
    void Place(bool children);
    void PlaceChildren();
    void TakeAnchoredFromLocal();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    // The local position as last placed; a different one was set through Transform. Unset at
    // first, so a transform this one replaces hands over its position.
    Vec3 placedLocal_;
    bool placing_ = false;
};

// The rect transform of an object, adding one (in place of its plain transform) when missing.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace engine
