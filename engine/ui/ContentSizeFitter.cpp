/*
 * Resizes an element to the preferred size reported by a layout source on the same object. FitNow
 * does the work and has to be called; nothing here runs it on its own.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::ContentSizeFitter, "ContentSizeFitter")

namespace engine {
namespace {
// The first live, enabled component that is a layout source wins, in component order. Null when
// there is none, and FitNow then leaves the size alone.
const ILayoutSource* SourceOn(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* source = dynamic_cast<const ILayoutSource*>(c.get()); source && c->IsAlive() && c->enabled())
            return source;
    return nullptr;
}
}  // namespace

void ContentSizeFitter::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("horizontalFit", horizontalFit);
    r.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::Awake() { EnsureRectTransform(*gameObject()); }

// Width first: a text's preferred height depends on the width it wraps at.
void ContentSizeFitter::FitNow() {
    const ILayoutSource* source = SourceOn(*gameObject());
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!source || !rt) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, source->PreferredLayoutSize().x);
    // The preferred size is asked for again, not kept from the horizontal step, because the width
    // just set may have changed the height.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, source->PreferredLayoutSize().y);
}

}  // namespace engine
