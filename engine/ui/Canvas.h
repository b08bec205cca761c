#pragma once
// The root of a UI tree drawn over the screen. It is laid out for a portrait reference
// resolution: canvas scale = screen width / reference width, so a 1080-wide reference fills the
// screen's width at any resolution and the height follows the screen's aspect. Several canvases
// draw in ascending sort order (ties: scene order); the highest is hit first.
// A canvas nested inside another canvas's tree is part of that tree and sets nothing itself.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortOrder = 0;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // Screen pixels per canvas unit, as last fitted to the screen.
    float scaleFactor() const { return scale_; }
    // Fits the root to a screen of this size; does nothing when nothing changed.
    void FitScreen(int width, int height);

private:
    float scale_ = 1;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    Vec2 fittedReference_{0, 0};
};

}  // namespace engine
