#pragma once
// A scrolling view: dragging moves the content rect inside the viewport rect, kept within its
// ends (clamped), and it glides on after release, slowing down (inertia). Put a RectMask2D on
// the viewport to clip the content and a raycast-target graphic on it to catch drags between
// the cells.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // unset: the scroll rect's own element
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    void Reflect(Reflector& r) override;
    void Awake() override;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    // 1 at the top of the content, 0 at its bottom (0 as well when the content fits).
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);
    const Vec2& velocity() const { return velocity_; }

    // Glides by the velocity and keeps the content within its ends; run by the UI system each frame.
    void Advance(float unscaledDt);

private:
    RectTransform* ViewportRect() const;
    // The content's bounds in the viewport's units.
    Rect ContentInViewport() const;
    // How far the content must move (in the content's parent units) to be within its ends.
    Vec2 ClampOffset() const;
    void MoveContent(Vec2 delta);
    Vec2 ToContentParent(Vec2 screenDelta) const;

    bool dragging_ = false;
    Vec2 velocity_{0, 0};  // content parent units per second
};

}  // namespace engine
