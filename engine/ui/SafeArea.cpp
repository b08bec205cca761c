/*
 * Works out how far the screen's safe area cuts into the parent's rect at top and bottom and
 * passes both amounts to the edge fitter.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::SafeArea, "SafeArea")

namespace engine {

void SafeArea::FitNow() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    // The insets as the parent's own units see them.
    const Rect safe = scene()->input().safeArea();
    const Rect area = parent->rect();
    const float safeTop = parent->InverseTransformPoint(Vec3(0, safe.max.y, 0)).y;
    const float safeBottom = parent->InverseTransformPoint(Vec3(0, safe.min.y, 0)).y;
    // Clamped at zero: a parent top of 500 over safeTop 460 gives 40, a top of 400 gives 0.
    const float top = std::max(0.0f, area.max.y - safeTop);
    const float bottom = std::max(0.0f, safeBottom - area.min.y);
    fit_.Place(*rt, 1, bottom, -top);
}

}  // namespace engine
