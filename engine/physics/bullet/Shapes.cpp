/*
 * Makes a Bullet shape from a collider's geometry and world scale, and works out its volume and
 * smallest half size. BuildShape picks the maker by kind, then adds the centre; negative sizes and
 * scales count by their absolute value in the shape.
 */
#include "engine/physics/bullet/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

BuiltShape Box(const ColliderGeometry& g, const Vec3& scale) {
    Vec3 half = glm::abs(g.size * scale) * 0.5f;
    BuiltShape out;
    out.shape = std::make_unique<btBoxShape>(ToBt(half));
    out.volume = 8 * half.x * half.y * half.z;
    out.extent = std::min({half.x, half.y, half.z});
    return out;
}

BuiltShape Sphere(const ColliderGeometry& g, const Vec3& scale) {
    Vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    float radius = std::abs(g.radius) * std::max({s.x, s.y, s.z});
    BuiltShape out;
    out.shape = std::make_unique<btSphereShape>(radius);
    out.volume = 4.0f / 3.0f * math::kPi * radius * radius * radius;
    out.extent = radius;
    return out;
}

// The radius takes the larger scale across the axis; the end caps stay round.
BuiltShape Capsule(const ColliderGeometry& g, const Vec3& scale) {
    Vec3 s = glm::abs(scale);
    int axis = std::clamp(g.direction, 0, 2);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float radius = std::abs(g.radius) * across;
    // The height includes both caps, while Bullet wants the part between them: height 2 with
    // radius 0.5 leaves 1. A height below two radii leaves 0, a plain sphere.
    float middle = std::max(0.0f, std::abs(g.height) * s[axis] - 2 * radius);
    BuiltShape out;
    if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(radius, middle);
    else if (axis == 1) out.shape = std::make_unique<btCapsuleShape>(radius, middle);
    else out.shape = std::make_unique<btCapsuleShapeZ>(radius, middle);
    out.volume = math::kPi * radius * radius * (middle + 4.0f / 3.0f * radius);
    out.extent = radius;
    return out;
}

}  // namespace

BuiltShape BuildShape(const ColliderGeometry& geometry, const Vec3& worldScale) {
    BuiltShape out;
    switch (geometry.kind) {
        case ColliderGeometry::Kind::Box: out = Box(geometry, worldScale); break;
        case ColliderGeometry::Kind::Sphere: out = Sphere(geometry, worldScale); break;
        case ColliderGeometry::Kind::Capsule: out = Capsule(geometry, worldScale); break;
    }
    // The sign of the scale stays here, so mirroring an object moves the centre to its other side.
    out.center = geometry.center * worldScale;
    return out;
}

}  // namespace engine::physics_detail
