/*
 * Each setter stores its value and calls Changed, so the settings version tells the physics world
 * to read the box again. It then gets a fresh copy from geometry, in local space and without the
 * world scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::BoxCollider, "BoxCollider")

namespace engine {

void BoxCollider::center(const Vec3& value) {
    center_ = value;
    Changed();
}

void BoxCollider::size(const Vec3& value) {
    size_ = value;
    Changed();
}

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center_;
    g.size = size_;
    return g;
}

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("center", center_);
    r.Field("size", size_);
}

}  // namespace engine
