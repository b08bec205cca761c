/*
 * Registers each canvas with the scene's UI system and sizes a root canvas to the screen.
 * FitScreen does the fitting, first from OnEnable with the input's screen size; it remembers the
 * sizes it used, so calling it repeatedly is cheap.
 */
#include "engine/ui/Canvas.h"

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
}

void Canvas::Awake() {
    EnsureRectTransform(*gameObject());
    scene()->GetSubsystem<UISystem>().Register(*this);
}

void Canvas::OnEnable() { FitScreen(scene()->input().screenWidth(), scene()->input().screenHeight()); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
    // Starts at the parent, as the canvas itself would otherwise be found. A disabled canvas above
    // still counts.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitScreen(int width, int height) {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || width <= 0 || height <= 0) return;
    // The reference is compared too, so editing referenceResolution refits on an unchanged screen.
    if (width == fittedWidth_ && height == fittedHeight_ && referenceResolution == fittedReference_) return;
    fittedWidth_ = width;
    fittedHeight_ = height;
    fittedReference_ = referenceResolution;
    if (referenceResolution.x > 0) {
        scale_ = static_cast<float>(width) / referenceResolution.x;
    } else {
        Log::Error("Canvas '", gameObject()->name(), "': referenceResolution width must be above 0, is ",
                   referenceResolution.x, "; drawing at one pixel per unit");
        scale_ = 1;
    }
    Vec2 screen(static_cast<float>(width), static_cast<float>(height));
    rt->localScale(Vec3(scale_));
    // Dividing by the scale undoes localScale. A 540 x 1200 screen with a 1080 reference gives
    // scale 0.5 and a size of 1080 x 2400 units, which covers 540 x 1200 pixels.
    rt->Set(Vec2(0), Vec2(0), Vec2(0.5f), screen * 0.5f, screen / scale_);
}

}  // namespace engine
