/*
 * Gives graphics their shared base: the reflected colour and raycast flag, and a rect transform
 * ensured in Awake for rectTransform() to cast to.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Reflector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() { EnsureRectTransform(*gameObject()); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
