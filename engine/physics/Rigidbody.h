#pragma once
// A body the physics world moves. A dynamic body is moved by the simulation and writes its
// pose into its transform after each step; setting its transform from code teleports it. A
// kinematic body follows its transform (or MovePosition / MoveRotation) and pushes dynamic
// bodies without being pushed. Colliders on the object and on its children (down to the next
// body) make up its shape. A disabled Rigidbody counts as absent.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
struct Access;
}  // namespace physics_detail

enum class ForceMode {
    Force,          // newtons, over the step: velocity += force / mass * dt
    Acceleration,   // over the step, mass ignored: velocity += acceleration * dt
    Impulse,        // at once: velocity += impulse / mass
    VelocityChange  // at once, mass ignored
};

// Axes the simulation may not move or turn the body along (world axes); combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody final : public Component {
public:
    float mass() const { return mass_; }
    void mass(float value);  // above 0
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool value) { useGravity_ = value; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints value);

    // World space; radians per second for the angular one. Set values apply at the next step.
    const Vec3& velocity() const { return velocity_; }
    void velocity(const Vec3& value) { velocity_ = value; }
    const Vec3& angularVelocity() const { return angularVelocity_; }
    void angularVelocity(const Vec3& value) { angularVelocity_ = value; }

    // In the object's local space. Until set it is the volume-weighted centre of the body's
    // solid colliders (the object's origin without any).
    Vec3 centerOfMass() const { return centerOfMass_.value_or(computedCenterOfMass_); }
    void centerOfMass(const Vec3& value);
    void ResetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    // The body's pose is its transform's; setting it teleports the body.
    Vec3 position() const;
    void position(const Vec3& value);
    Quat rotation() const;
    void rotation(const Quat& value);

    // Ignored by kinematic bodies.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose during the next step: a kinematic body sweeps there (it pushes
    // and meets triggers on the way), a dynamic one is placed there.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    // Changes with every setting that reshapes the body in the world.
    std::uint64_t settingsVersion() const { return settingsVersion_; }

    void Reflect(Reflector& r) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The body a collider on `object` moves with: the nearest enabled one on it or above it.
    static Rigidbody* NearestEnabled(const GameObject& object);

private:
    friend struct physics_detail::Access;
    void Changed() { ++settingsVersion_; }

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    std::optional<Vec3> centerOfMass_;
    Vec3 computedCenterOfMass_{0};
    Vec3 pendingAcceleration_{0};  // from Force and Acceleration, spent by the next step
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    std::uint64_t settingsVersion_ = 1;
    physics_detail::BodyRecord* record_ = nullptr;  // while the world knows it
};

}  // namespace engine
