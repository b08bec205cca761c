/*
 * Holds a joint's settings and registers it with the scene's physics world while it is enabled.
 * The setters here and OnValidate move the settings version, which marks the joint as needing to
 * be made anew. The drive setter leaves the version alone, so a drive can change every frame
 * without that.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::ConfigurableJoint, "ConfigurableJoint")

namespace engine {

void SoftJointLimit::Reflect(Reflector& r) { r.Field("limit", limit); }

void JointDrive::Reflect(Reflector& r) {
    r.Field("positionSpring", positionSpring);
    r.Field("positionDamper", positionDamper);
    r.Field("maximumForce", maximumForce);
}

// Moves the version even when this body is already connected, as the other setters here do for
// equal values, so calling it every frame marks the joint as changed every frame.
void ConfigurableJoint::connectedBody(Rigidbody* value) {
    connectedBody_ = value;
    Changed();
}

void ConfigurableJoint::anchor(const Vec3& value) {
    anchor_ = value;
    Changed();
}

// Does not switch auto-configuration off; while that is on, the anchor is worked out from the
// other body's pose instead, so turn it off for this value to count.
void ConfigurableJoint::connectedAnchor(const Vec3& value) {
    connectedAnchor_ = value;
    Changed();
}

void ConfigurableJoint::autoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor_ = value;
    Changed();
}

void ConfigurableJoint::linearLimit(const SoftJointLimit& value) {
    linearLimit_ = value;
    Changed();
}

// Low and high are set apart: to let x turn from -20 to 70 degrees, set low to -20, high to 70 and
// angularXMotion to Limited.
void ConfigurableJoint::lowAngularXLimit(const SoftJointLimit& value) {
    lowAngularXLimit_ = value;
    Changed();
}

void ConfigurableJoint::highAngularXLimit(const SoftJointLimit& value) {
    highAngularXLimit_ = value;
    Changed();
}

void ConfigurableJoint::angularYLimit(const SoftJointLimit& value) {
    angularYLimit_ = value;
    Changed();
}

void ConfigurableJoint::angularZLimit(const SoftJointLimit& value) {
    angularZLimit_ = value;
    Changed();
}

void ConfigurableJoint::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("connectedBody", connectedBody_);
    r.Field("anchor", anchor_);
    r.Field("connectedAnchor", connectedAnchor_);
    r.Field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    // Array slots have no names of their own, so each is tied to its axis here; a mixed-up index
    // would load one axis's motion into another.
    r.Field("xMotion", motion_[X]);
    r.Field("yMotion", motion_[Y]);
    r.Field("zMotion", motion_[Z]);
    r.Field("angularXMotion", angularMotion_[X]);
    r.Field("angularYMotion", angularMotion_[Y]);
    r.Field("angularZMotion", angularMotion_[Z]);
    r.Field("linearLimit", linearLimit_);
    r.Field("lowAngularXLimit", lowAngularXLimit_);
    r.Field("highAngularXLimit", highAngularXLimit_);
    r.Field("angularYLimit", angularYLimit_);
    r.Field("angularZLimit", angularZLimit_);
    r.Field("yDrive", yDrive_);
}

void ConfigurableJoint::OnEnable() { scene()->GetSubsystem<PhysicsWorld>().Add(*this); }

void ConfigurableJoint::OnDisable() {
    if (auto* world = scene()->FindSubsystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
