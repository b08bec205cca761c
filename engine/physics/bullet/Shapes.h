#pragma once
// Bullet shapes for colliders, sized by the world scale of their objects.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine::physics_detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    Vec3 center{0};     // geometry centre in the object's frame, scaled but not turned
    float volume = 0;
    float extent = 0;   // smallest half size: how far the shape may move per sub-step
};

BuiltShape BuildShape(const ColliderGeometry& geometry, const Vec3& worldScale);

}  // namespace engine::physics_detail
