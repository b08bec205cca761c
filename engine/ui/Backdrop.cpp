/*
 * Widens an element to the window's sides: it converts the window's left and right pixel edges
 * into the parent's units and hands the overhang to the inherited EdgeFit.
 */
#include "engine/ui/Backdrop.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::Backdrop, "Backdrop")

namespace engine {

void Backdrop::FitNow() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    // The window's sides as the parent's own units see them.
    const Rect area = parent->rect();
    const float windowLeft = parent->InverseTransformPoint(Vec3(0, 0, 0)).x;
    const float windowRight = parent->InverseTransformPoint(Vec3(static_cast<float>(scene()->input().screenWidth()), 0, 0)).x;
    // Clamped at 0, so edges only move outward: parent -540 to 540 and window -960 to 960 give
    // shifts of -420 and 420.
    fit_.Place(*rt, 0, std::min(0.0f, windowLeft - area.min.x), std::max(0.0f, windowRight - area.max.x));
}

}  // namespace engine
