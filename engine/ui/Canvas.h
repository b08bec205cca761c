#pragma once
// The root of a UI tree drawn over the screen. It is laid out for a portrait reference
// resolution that it fits into the screen's safe area whole: canvas scale = the smaller of
// safe width / reference width and safe height / reference height. A phone taller than the
// reference gives the canvas more height, a tablet more width, and the anchors place the
// elements at the edges. The root covers the UI column (the whole screen up to a 3:4 shape,
// a portrait column in the middle of a landscape window) including the insets, so
// backgrounds reach the screen's edges; SafeArea keeps controls out of the insets.
// Several canvases draw in ascending sort order (ties: scene order); the highest is hit first.
// A canvas nested inside another canvas's tree is part of that tree and sets nothing itself.
// A background canvas is drawn before the world, behind everything 3D (clouds on the sky), and
// takes no pointer events: the world is in front of it. Background canvases come first in the
// draw order, whatever their sort order.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class InputState;
class RectTransform;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortOrder = 0;
    // Covers the whole screen in a landscape window too (a backdrop), not just the column.
    bool fullScreen = false;
    bool drawBehindWorld = false;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // Screen pixels per canvas unit, as last fitted to the screen.
    float scaleFactor() const { return scale_; }
    // Fits the root to the screen and its safe area; does nothing when nothing changed.
    void FitScreen(const InputState& screen);

private:
    struct Fit {
        Rect area, safe;
        Vec2 reference;
        bool operator==(const Fit&) const = default;
    };
    float scale_ = 1;
    Fit fitted_{};
};

}  // namespace engine
