/*
 * Stores a sphere's centre and radius, calls Changed() from both setters, and describes the shape
 * through geometry().
 */
#include "engine/physics/SphereCollider.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::SphereCollider, "SphereCollider")

namespace engine {

void SphereCollider::center(const Vec3& value) {
    center_ = value;
    Changed();
}

void SphereCollider::radius(float value) {
    radius_ = value;
    Changed();
}

// The result is a copy, so later setter calls leave a geometry already handed out as it was.
ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center_;
    g.radius = radius_;
    return g;
}

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("center", center_);
    r.Field("radius", radius_);
}

}  // namespace engine
