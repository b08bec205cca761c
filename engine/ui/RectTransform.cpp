#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_TYPE(engine::RectTransform, "RectTransform")

namespace engine {
namespace {
// Sets a field; true when it changed.
bool Assign(Vec2& field, const Vec2& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

RectTransform::RectTransform() : Transform(Reacting{}), placedLocal_(std::numeric_limits<float>::quiet_NaN()) {}

void RectTransform::Reflect(Reflector& r) {
    Transform::Reflect(r);
    r.Field("anchorMin", anchorMin_);
    r.Field("anchorMax", anchorMax_);
    r.Field("pivot", pivot_);
    r.Field("anchoredPosition", anchoredPosition_);
    r.Field("sizeDelta", sizeDelta_);
}

// Data sets the anchored position; the local position follows it.
void RectTransform::OnValidate() {
    Place(true);
    Transform::OnValidate();  // rotation and scale may have been set too
}

void RectTransform::anchorMin(const Vec2& v) {
    if (Assign(anchorMin_, v)) Place(true);
}
void RectTransform::anchorMax(const Vec2& v) {
    if (Assign(anchorMax_, v)) Place(true);
}
void RectTransform::pivot(const Vec2& v) {
    if (Assign(pivot_, v)) Place(true);
}
void RectTransform::anchoredPosition(const Vec2& v) {
    if (Assign(anchoredPosition_, v)) Place(false);
}
void RectTransform::sizeDelta(const Vec2& v) {
    if (Assign(sizeDelta_, v)) Place(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    RectTransform* parent = parentRect();
    float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    Vec2 delta = sizeDelta_;
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta(delta);
}

void RectTransform::Set(const Vec2& aMin, const Vec2& aMax, const Vec2& p, const Vec2& position, const Vec2& size) {
    bool changed = Assign(anchorMin_, aMin);
    changed = Assign(anchorMax_, aMax) || changed;
    changed = Assign(pivot_, p) || changed;
    changed = Assign(sizeDelta_, size) || changed;
    bool moved = Assign(anchoredPosition_, position);
    if (changed || moved) Place(changed);
}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::rect() const {
    RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->rect().size() : Vec2(0);
    Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect::FromMinSize(-pivot_ * size, size);
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return Vec2(0);
    return parent->rect().PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = rect();
    return {TransformPoint(Vec3(r.min.x, r.min.y, 0)), TransformPoint(Vec3(r.max.x, r.min.y, 0)),
            TransformPoint(Vec3(r.max.x, r.max.y, 0)), TransformPoint(Vec3(r.min.x, r.max.y, 0))};
}

Rect RectTransform::ScreenRect() const {
    auto corners = WorldCorners();
    Rect out{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& c : corners) {
        out.min = glm::min(out.min, Vec2(c));
        out.max = glm::max(out.max, Vec2(c));
    }
    return out;
}

Rect RectTransform::CanvasRect() const {
    Canvas* c = canvas();
    RectTransform* root = c ? c->rectTransform() : nullptr;
    if (!root) return ScreenRect();
    Vec2 origin = root->rect().min;
    Rect out{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : WorldCorners()) {
        Vec2 p = Vec2(root->InverseTransformPoint(corner)) - origin;
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

bool RectTransform::ContainsScreenPoint(const Vec2& point) const {
    auto corners = WorldCorners();
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a(corners[i]), b(corners[(i + 1) % 4]);
        float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (cross > 0) ++positive;
        if (cross < 0) ++negative;
    }
    // On the same side of every edge (or on an edge); a collapsed rect holds nothing.
    return (positive == 0 || negative == 0) && positive + negative > 0;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

void RectTransform::Place(bool children) {
    Vec3 local(AnchorReference() + anchoredPosition_, localPosition().z);
    placedLocal_ = local;
    if (local != localPosition()) {
        placing_ = true;
        Transform::localPosition(local);
        placing_ = false;
    }
    if (children) PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (Transform* child : rawChildren())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Place(true);
}

void RectTransform::TakeAnchoredFromLocal() {
    anchoredPosition_ = Vec2(localPosition()) - AnchorReference();
    placedLocal_ = localPosition();
}

// A local position that differs from the one placed was set through Transform (a world
// position, a translation): it sets the anchored position. A plain transform this one replaced
// hands over where it was moved to; one never moved leaves the place to the anchors, which a
// template sets only after the handover.
void RectTransform::OnTransformChanged() {
    if (placing_) return;
    if (std::isnan(placedLocal_.x) && localPosition() == Vec3(0)) Place(false);
    else if (localPosition() != placedLocal_) TakeAnchoredFromLocal();
}

// Keeping the world position keeps where the element is; otherwise it keeps its layout in the
// new parent. Either way its size follows the new parent's rect.
void RectTransform::OnParentSet(bool worldPositionStays) {
    if (worldPositionStays) {
        TakeAnchoredFromLocal();
        PlaceChildren();
    } else {
        Place(true);
    }
}

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* rt = dynamic_cast<RectTransform*>(object.transform())) return *rt;
    return *object.AddComponent<RectTransform>();
}

}  // namespace engine
