#pragma once
// The physics world's way into the state its components keep for it.
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

struct Access {
    static ColliderRecord*& Record(Collider& c) { return c.record_; }
    static BodyRecord*& Record(Rigidbody& b) { return b.record_; }
    static JointRecord*& Record(ConfigurableJoint& j) { return j.record_; }

    static Vec3& Velocity(Rigidbody& b) { return b.velocity_; }
    static Vec3& AngularVelocity(Rigidbody& b) { return b.angularVelocity_; }
    static Vec3& PendingAcceleration(Rigidbody& b) { return b.pendingAcceleration_; }
    static std::optional<Vec3>& MovePosition(Rigidbody& b) { return b.movePosition_; }
    static std::optional<Quat>& MoveRotation(Rigidbody& b) { return b.moveRotation_; }
    static const std::optional<Vec3>& ChosenCenterOfMass(const Rigidbody& b) { return b.centerOfMass_; }
    static void ComputedCenterOfMass(Rigidbody& b, const Vec3& value) { b.computedCenterOfMass_ = value; }

    static const Ref<Rigidbody>& ConnectedBody(const ConfigurableJoint& j) { return j.connectedBody_; }
    // Worked out by the world; not a change the joint has to be rebuilt for.
    static void ConnectedAnchor(ConfigurableJoint& j, const Vec3& value) { j.connectedAnchor_ = value; }
};

}  // namespace engine::physics_detail
