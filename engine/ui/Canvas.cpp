/*
 * Sizes and scales a root canvas to the screen. Awake registers it with the UI system and OnEnable
 * fits it at once. Later FitScreen calls compare the screen's areas and the reference resolution
 * with the last fit, and touch the rect transform only when they differ.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

ENGINE_REGISTER_TYPE(engine::Canvas, "Canvas")

namespace engine {

void Canvas::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("referenceResolution", referenceResolution);
    r.Field("sortOrder", sortOrder);
    r.Field("fullScreen", fullScreen);
    r.Field("drawBehindWorld", drawBehindWorld);
}

void Canvas::Awake() {
    EnsureRectTransform(*gameObject());
    scene()->GetSubsystem<UISystem>().Register(*this);
}

void Canvas::OnEnable() { FitScreen(scene()->input()); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Looks at every ancestor, not just the parent, as plain objects may sit between two canvases.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitScreen(const InputState& screen) {
    if (screen.screenWidth() <= 0 || screen.screenHeight() <= 0) return;
    const Rect whole{{0, 0}, {static_cast<float>(screen.screenWidth()), static_cast<float>(screen.screenHeight())}};
    const Rect area = fullScreen ? whole : screen.column();
    // Only the top and bottom insets count here: the sides come from the area, so a side inset
    // does not shrink the scale.
    const Rect safe{{area.min.x, screen.safeArea().min.y}, {area.max.x, screen.safeArea().max.y}};
    const Fit fit{area, safe, referenceResolution};
    // Checked after the fit, which is the same on almost every frame: finding the rect transform
    // and the canvases above casts.
    if (fit == fitted_) return;
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    // Stored after the root check, so a nested canvas that later becomes a root is still fitted,
    // and before the resolution check, so a bad resolution is logged once per fit, not on each
    // call.
    fitted_ = fit;
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        // Insets as tall as the screen leave no height to fit into: the width decides then.
        const float byWidth = safe.width() / referenceResolution.x;
        scale_ = safe.height() > 0 ? std::min(byWidth, safe.height() / referenceResolution.y) : byWidth;
    } else {
        Log::Error("Canvas '", gameObject()->name(), "': referenceResolution must be above 0 on both axes, is ",
                   referenceResolution.x, "x", referenceResolution.y, "; drawing at one pixel per unit");
        scale_ = 1;
    }
    rt->localScale(Vec3(scale_));
    // The size is in canvas units, so that once scaled it covers the area again: 1536x2048 without
    // insets and a 1080x1920 reference give a scale of about 1.07 and 1440x1920 units.
    rt->Set(Vec2(0), Vec2(0), Vec2(0.5f), area.center(), area.size() / scale_);
}

}  // namespace engine
