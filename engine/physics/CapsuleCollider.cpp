/*
 * Describes a capsule by centre, radius, height and axis number, and moves the settings version
 * whenever a setter takes effect. The axis is checked on both ways in: the direction setter
 * refuses a bad number, while OnValidate replaces one that came in through Reflect.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(engine::CapsuleCollider, "CapsuleCollider")

namespace engine {

void CapsuleCollider::center(const Vec3& value) {
    center_ = value;
    Changed();
}

void CapsuleCollider::radius(float value) {
    radius_ = value;
    Changed();
}

void CapsuleCollider::height(float value) {
    height_ = value;
    Changed();
}

void CapsuleCollider::direction(int value) {
    // With direction 1, passing 3 logs the error and returns before Changed, so neither the axis
    // nor the version moves.
    if (!ValidDirection(value, "it stays " + std::to_string(direction_))) return;
    direction_ = value;
    Changed();
}

bool CapsuleCollider::ValidDirection(int value, const std::string& outcome) const {
    if (value >= 0 && value <= 2) return true;
    Log::Error("CapsuleCollider on '", gameObject() ? gameObject()->name() : std::string("?"), "': direction ", value,
               " is not 0 (x), 1 (y) or 2 (z); ", outcome);
    return false;
}

// Loaded data may name an axis that does not exist.
void CapsuleCollider::OnValidate() {
    // Repaired before the base call moves the version, so whoever reacts to the new version reads
    // a usable axis.
    if (!ValidDirection(direction_, "y is used")) direction_ = 1;
    Collider::OnValidate();
}

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center_;
    g.radius = radius_;
    g.height = height_;
    g.direction = direction_;
    return g;
}

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("center", center_);
    r.Field("radius", radius_);
    r.Field("height", height_);
    r.Field("direction", direction_);
}

}  // namespace engine
