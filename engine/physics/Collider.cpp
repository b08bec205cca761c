/*
 * Registers a collider with its scene's physics world while it is enabled, and moves the settings
 * version when a setting changes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

namespace engine {

void Collider::isTrigger(bool value) {
    // Setting the value it already has leaves the version alone, so the world sees no change.
    if (value == isTrigger_) return;
    isTrigger_ = value;
    Changed();
}

void Collider::material(PhysicMaterial* value) {
    material_ = value;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const { return Rigidbody::NearestEnabled(*gameObject()); }

void Collider::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("isTrigger", isTrigger_);
    r.Field("material", material_);
}

void Collider::OnEnable() { scene()->GetSubsystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    // The lookup may find no world, and then there is nothing to leave.
    if (auto* world = scene()->FindSubsystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
