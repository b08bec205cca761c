#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::SafeArea, "SafeArea")

namespace engine {
namespace {
// How far an edge anchored at `anchor` (0 bottom, 1 top) moves inwards.
float EdgeShift(float anchor, float top, float bottom) {
    if (anchor >= 1) return -top;
    if (anchor <= 0) return bottom;
    return 0;
}
}  // namespace

void SafeArea::Awake() { EnsureRectTransform(*gameObject()); }

void SafeArea::FitNow() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    if (!placed_ || rt->anchoredPosition() != placedPosition_ || rt->sizeDelta() != placedSize_) {
        basePosition_ = rt->anchoredPosition();
        baseSize_ = rt->sizeDelta();
    }
    // The insets as the parent's own units see them.
    const Rect safe = scene()->input().safeArea();
    const Rect area = parent->rect();
    const float safeTop = parent->InverseTransformPoint(Vec3(0, safe.max.y, 0)).y;
    const float safeBottom = parent->InverseTransformPoint(Vec3(0, safe.min.y, 0)).y;
    const float top = std::max(0.0f, area.max.y - safeTop);
    const float bottom = std::max(0.0f, safeBottom - area.min.y);

    const float pivot = rt->pivot().y;
    const float low = basePosition_.y - baseSize_.y * pivot + EdgeShift(rt->anchorMin().y, top, bottom);
    const float high = basePosition_.y + baseSize_.y * (1 - pivot) + EdgeShift(rt->anchorMax().y, top, bottom);
    placedSize_ = Vec2(baseSize_.x, high - low);
    placedPosition_ = Vec2(basePosition_.x, low + placedSize_.y * pivot);
    placed_ = true;
    rt->Set(rt->anchorMin(), rt->anchorMax(), rt->pivot(), placedPosition_, placedSize_);
}

}  // namespace engine
