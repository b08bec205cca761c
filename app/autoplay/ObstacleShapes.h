#pragma once
// The hit shapes of one obstacle as they stood in one frame, in world space, and the test of a
// body against them.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace app::autoplay {

// A box (centre, three half-axes) or a sphere (centre, radius), both in world space.
struct HitShape {
    bool sphere = false;
    engine::Vec3 centre{0};
    engine::Vec3 halfAxes[3] = {engine::Vec3(0), engine::Vec3(0), engine::Vec3(0)};
    float radius = 0;

    // Where a live trigger collider stands now; nothing for a disabled or inactive one.
    static bool From(const engine::Collider& collider, HitShape& out);
    // Closest distance from `point` to the shape's surface (0 inside).
    float Distance(const engine::Vec3& point) const;
    // How far the shape reaches from its centre along x and z (for quick rejects).
    engine::Vec2 ReachXZ() const;
};

// A standing body as the obstacles see it: a vertical capsule on the road.
struct Body {
    engine::Vec3 foot{0};
    float radius = 0.4f;
    float height = 2.0f;
};

// True when any shape reaches within `margin` of the body.
bool Touches(const std::vector<HitShape>& shapes, const Body& body, float margin);

}  // namespace app::autoplay
