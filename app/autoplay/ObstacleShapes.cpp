/*
 * Turns a collider into a box or sphere in world space and tests a standing body against such
 * shapes. Touches first rejects shapes by their reach in x and z, then measures the distance from
 * points along the body. A shape is a copy of one moment and does not follow its collider
 * afterwards.
 */
#include "app/autoplay/ObstacleShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::autoplay {

// On false `out` is left as it was.
bool HitShape::From(const engine::Collider& collider, HitShape& out) {
    if (!collider.enabled() || !collider.gameObject()->activeInHierarchy()) return false;
    const engine::Mat4& m = collider.transform()->localToWorldMatrix();
    const engine::ColliderGeometry g = collider.geometry();
    out = HitShape{};
    out.centre = engine::Vec3(m * engine::Vec4(g.center, 1));
    engine::Vec3 size = g.size;
    // A capsule is treated as the box around it: radius 0.5 and height 2 along y give 1 by 2 by 1.
    // A height below the diameter gives a cube.
    if (g.kind == engine::ColliderGeometry::Kind::Capsule) {
        size = engine::Vec3(2 * g.radius);
        size[g.direction] = std::max(g.height, 2 * g.radius);
    }
    // Column i of the matrix is the local axis with rotation and scale applied, so the half-axis
    // carries both.
    for (int i = 0; i < 3; ++i) out.halfAxes[i] = engine::Vec3(m[i]) * (0.5f * size[i]);
    if (g.kind == engine::ColliderGeometry::Kind::Sphere) {
        out.sphere = true;
        float scale = 0;
        // The largest scale is used, so an unevenly scaled sphere stays round and is not made too
        // small.
        for (int i = 0; i < 3; ++i) scale = std::max(scale, glm::length(engine::Vec3(m[i])));
        out.radius = g.radius * scale;
    }
    return true;
}

float HitShape::Distance(const engine::Vec3& point) const {
    const engine::Vec3 d = point - centre;
    if (sphere) return std::max(0.0f, glm::length(d) - radius);
    float outside = 0;
    // Adds up how far the point lies beyond the box along each axis, which relies on the axes
    // being perpendicular. Excesses of 3 and 4 give a distance of 5.
    for (const engine::Vec3& axis : halfAxes) {
        const float half = glm::length(axis);
        const float along = half > 1e-6f ? glm::dot(d, axis) / half : 0.0f;
        const float excess = std::max(0.0f, std::fabs(along) - half);
        outside += excess * excess;
    }
    return std::sqrt(outside);
}

engine::Vec2 HitShape::ReachXZ() const {
    if (sphere) return {radius, radius};
    engine::Vec2 reach{0, 0};
    for (const engine::Vec3& axis : halfAxes) reach += engine::Vec2(std::fabs(axis.x), std::fabs(axis.z));
    return reach;
}

bool Touches(const std::vector<HitShape>& shapes, const Body& body, float margin) {
    const float r = body.radius;
    // Spheres stacked along the capsule, no further apart than its radius.
    const float span = std::max(0.0f, body.height - 2 * r);
    // The radius must be above zero. Radius 0.5 and height 2 give a span of 1 and two steps, so
    // spheres are centred 0.5, 1.0 and 1.5 above the foot.
    const int steps = std::max(1, static_cast<int>(std::ceil(span / r)));
    for (const HitShape& shape : shapes) {
        const engine::Vec2 reach = shape.ReachXZ();
        if (std::fabs(shape.centre.x - body.foot.x) > reach.x + r + margin ||
            std::fabs(shape.centre.z - body.foot.z) > reach.y + r + margin)
            continue;
        for (int i = 0; i <= steps; ++i) {
            const engine::Vec3 p = body.foot + engine::Vec3(0, r + span * static_cast<float>(i) / steps, 0);
            if (shape.Distance(p) < r + margin) return true;
        }
    }
    return false;
}

}  // namespace app::autoplay
