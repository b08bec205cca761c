#pragma once
// Moves the edges of an element that are anchored to a side of its parent, from its authored
// offsets, which stay the base: a change to them from elsewhere (an animation, a script) becomes
// the new base. Used by the fitters that keep elements clear of the insets or reach the window.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class EdgeFit {
public:
    // Along `axis` (0 sideways, 1 upwards), edges anchored at the parent's low side (anchor 0)
    // move by `low`, those anchored at its high side (anchor 1) by `high`; others stay.
    void Place(RectTransform& rt, int axis, float low, float high);

private:
    Vec2 basePosition_{0, 0};
    Vec2 baseSize_{0, 0};
    Vec2 placedPosition_{0, 0};
    Vec2 placedSize_{0, 0};
    bool placed_ = false;
};

// A component that places its element's edges before each layout.
class EdgeFitter : public Component {
public:
    void Awake() override;
    // Places the element for the present screen; the UI system calls it before layout.
    virtual void FitNow() = 0;

protected:
    EdgeFit fit_;
};

}  // namespace engine
