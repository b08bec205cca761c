#pragma once
// Something a UI element draws: an image, a text, a model view. Graphics draw in hierarchy
// order (depth-first, parent before children, first sibling beneath) and are what the pointer
// hits when their raycast target flag is on.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class UIMesh;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Reflect(Reflector& r) override;
    void Awake() override;

    RectTransform* rectTransform() const;

    // A multiplier of the colour set by controls (a pressed button's tint); not an editor field.
    const Color& tint() const { return tint_; }
    void tint(const Color& value) { tint_ = value; }

    // Appends the graphic's geometry in its rect's local units.
    virtual void Populate(UIMesh& mesh) = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
