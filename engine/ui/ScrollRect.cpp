/*
 * Moves a content rectangle under a viewport by dragging, then lets it glide on release. A drag
 * moves the content, pulls it back within its ends and records a velocity; once the drag is over,
 * Advance applies and damps that velocity and clamps again. Bounds are compared in viewport units,
 * while moves and velocity are in the units of the content's parent, so offsets are converted
 * through world space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::ScrollRect, "ScrollRect")

namespace engine {
namespace {
constexpr float kRestingSpeed = 1;  // units per second below which a glide stops
}  // namespace

void ScrollRect::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("content", content);
    r.Field("viewport", viewport);
    r.Field("vertical", vertical);
    r.Field("horizontal", horizontal);
    r.Field("inertia", inertia);
    r.Field("decelerationRate", decelerationRate);
}

void ScrollRect::Awake() { EnsureRectTransform(*gameObject()); }

RectTransform* ScrollRect::ViewportRect() const {
    return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = Vec2(0);
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!content) return;
    Vec2 delta = ToContentParent(eventData.delta);
    MoveContent(delta);
    MoveContent(ClampOffset());
    // Unscaled time matches the clock Advance is given; a zero step keeps the previous velocity
    // and avoids a division by zero.
    const float dt = scene()->time().unscaledDeltaTime;
    if (dt > 0) velocity_ = delta / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = Vec2(0);
}

void ScrollRect::Advance(float unscaledDt) {
    if (!content || dragging_) return;
    if (glm::length(velocity_) > kRestingSpeed) {
        MoveContent(velocity_ * unscaledDt);
        // The power makes the slowdown independent of frame rate: at rate 0.135, 1000 units per
        // second falls to about 367 after half a second and 135 after a full one.
        velocity_ *= std::pow(decelerationRate, unscaledDt);
    } else {
        velocity_ = Vec2(0);
    }
    // At an end the glide stops there.
    Vec2 offset = ClampOffset();
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    MoveContent(offset);
}

Rect ScrollRect::ContentInViewport() const {
    RectTransform* view = ViewportRect();
    Rect out{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec3& corner : content->WorldCorners()) {
        Vec2 p(view->InverseTransformPoint(corner));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

// In viewport units: content shorter than the view sits at its top (left); longer content
// may not leave a gap at either end.
Vec2 ScrollRect::ClampOffset() const {
    const Rect view = ViewportRect()->rect();
    const Rect c = ContentInViewport();
    Vec2 offset(0);
    // For a view from -100 to 100 and content from -450 to 50 vertically, the top leaves a gap of
    // 50, so the offset is +50.
    for (int axis = 0; axis < 2; ++axis) {
        const bool top = axis == 1;  // vertical lists start at the top, horizontal at the left
        if (c.size()[axis] <= view.size()[axis]) offset[axis] = top ? view.max.y - c.max.y : view.min.x - c.min.x;
        else if (c.max[axis] < view.max[axis]) offset[axis] = view.max[axis] - c.max[axis];
        else if (c.min[axis] > view.min[axis]) offset[axis] = view.min[axis] - c.min[axis];
    }
    RectTransform* v = ViewportRect();
    return ToContentParent(Vec2(v->TransformPoint(Vec3(offset, 0)) - v->TransformPoint(Vec3(0))));
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0;
    const Rect view = ViewportRect()->rect();
    const Rect c = ContentInViewport();
    const float hidden = c.height() - view.height();
    // With the view at -100 to 100 and content at -400 to 100, 300 units are hidden, all below,
    // giving 300 / 300 = 1.
    return hidden > 0 ? math::Clamp01((view.min.y - c.min.y) / hidden) : 0;
}

void ScrollRect::verticalNormalizedPosition(float value) {
    if (!content) return;
    const Rect view = ViewportRect()->rect();
    const Rect c = ContentInViewport();
    const float hidden = c.height() - view.height();
    if (hidden <= 0) return;
    const float targetMin = view.min.y - math::Clamp01(value) * hidden;
    RectTransform* v = ViewportRect();
    Vec3 shift(0, targetMin - c.min.y, 0);
    MoveContent(ToContentParent(Vec2(v->TransformPoint(shift) - v->TransformPoint(Vec3(0)))));
    // Ends a glide, which would otherwise carry the content away from the set position.
    velocity_ = Vec2(0);
}

void ScrollRect::MoveContent(Vec2 delta) {
    // Each move passes here, so a disabled axis stays put even when a drag or clamp asks for it.
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta != Vec2(0)) content->anchoredPosition(content->anchoredPosition() + delta);
}

Vec2 ScrollRect::ToContentParent(Vec2 screenDelta) const {
    Transform* parent = content->parent();
    if (!parent) return screenDelta;
    // Subtracting the transformed origin cancels the parent's position and leaves rotation and
    // scale: under a scale of 2, 10 pixels become 5 units.
    return Vec2(parent->InverseTransformPoint(Vec3(screenDelta, 0)) - parent->InverseTransformPoint(Vec3(0)));
}

}  // namespace engine
