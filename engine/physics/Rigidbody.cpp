/*
 * Keeps a body's settings and motion state between simulation steps. Setters for mass, kinematic
 * state, constraints and centre of mass raise settingsVersion_, which BuildBody records as the
 * version it built from. Pose calls go straight to the transform, while move requests wait until
 * SpendMoves takes them.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::Rigidbody, "Rigidbody")

namespace engine {
namespace {
constexpr float kMinimumMass = 1e-7f;

// Infinity would pass the comparison alone, so finiteness is tested too; mass_ must stay usable as
// a divisor in AddForce.
bool ValidMass(float value) { return std::isfinite(value) && value >= kMinimumMass; }
}  // namespace

void Rigidbody::mass(float value) {
    if (!ValidMass(value)) {
        Log::Error("Rigidbody on '", gameObject()->name(), "': mass ", value, " is not above 0; it stays ", mass_);
        return;
    }
    mass_ = value;
    Changed();
}

void Rigidbody::isKinematic(bool value) {
    if (value == isKinematic_) return;
    isKinematic_ = value;
    Changed();
}

void Rigidbody::constraints(RigidbodyConstraints value) {
    constraints_ = value;
    Changed();
}

void Rigidbody::centerOfMass(const Vec3& value) {
    centerOfMass_ = value;
    Changed();
}

void Rigidbody::ResetCenterOfMass() {
    // The getter now falls back to computedCenterOfMass_, which keeps its last value until
    // PlaceCentreOfMass runs again.
    centerOfMass_.reset();
    Changed();
}

Vec3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass()); }

Vec3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::position(const Vec3& value) { transform()->position(value); }
Quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::rotation(const Quat& value) { transform()->rotation(value); }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        // With mass 2, a force of 10 adds 5 here, and BeginSubStep multiplies by the mass again;
        // an Impulse of 10 adds 5 to velocity_ at once.
        case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::MovePosition(const Vec3& position) { movePosition_ = position; }
void Rigidbody::MoveRotation(const Quat& rotation) { moveRotation_ = glm::normalize(rotation); }

void Rigidbody::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("mass", mass_);
    r.Field("isKinematic", isKinematic_);
    r.Field("useGravity", useGravity_);
    r.Field("constraints", constraints_);
}

// Loaded data may hold a mass the simulation cannot use.
void Rigidbody::OnValidate() {
    if (!ValidMass(mass_)) {
        Log::Error("Rigidbody on '", gameObject()->name(), "': mass ", mass_, " is not above 0; 1 is used");
        mass_ = 1.0f;
    }
    // Reflect hands out the fields directly, bypassing the setters, so the version is raised here
    // even when the mass was valid.
    Changed();
}

void Rigidbody::OnEnable() { scene()->GetSubsystem<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (auto* world = scene()->FindSubsystem<PhysicsWorld>()) world->Remove(*this);
}

Rigidbody* Rigidbody::NearestEnabled(const GameObject& object) {
    for (const GameObject* go = &object; go; go = go->transform()->parentObject()) {
        // A dead object ends the search with null, even if a live body sits higher up; a disabled
        // body is merely passed over.
        if (!go->IsAlive()) return nullptr;
        for (const auto& c : go->components()) {
            auto* body = dynamic_cast<Rigidbody*>(c.get());
            if (body && body->IsAlive() && body->enabled()) return body;
        }
    }
    return nullptr;
}

}  // namespace engine
