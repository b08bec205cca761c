#include "engine/physics/bullet/JointBuilder.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/BodyBuilder.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

constexpr int kDriveAxis = 1;  // y

struct Range {
    btScalar low, high;
};

// Bullet frees an axis whose lower limit lies above the upper one.
Range LimitsFor(ConfigurableJointMotion motion, btScalar low, btScalar high) {
    switch (motion) {
        case ConfigurableJointMotion::Locked: return {0, 0};
        case ConfigurableJointMotion::Limited: return {std::min(low, high), std::max(low, high)};
        case ConfigurableJointMotion::Free: break;
    }
    return {1, -1};
}

void SetLimits(btGeneric6DofSpring2Constraint& c, const ConfigurableJoint& j) {
    const btScalar linear = std::abs(j.linearLimit().limit);
    for (int axis = 0; axis < 3; ++axis) {
        Range r = LimitsFor(j.motion(axis), -linear, linear);
        c.setLimit(axis, r.low, r.high);
    }
    const btScalar toRad = math::kDeg2Rad;
    Range x = LimitsFor(j.angularXMotion(), j.lowAngularXLimit().limit * toRad, j.highAngularXLimit().limit * toRad);
    btScalar y = std::abs(j.angularYLimit().limit) * toRad;
    btScalar z = std::abs(j.angularZLimit().limit) * toRad;
    Range ry = LimitsFor(j.angularYMotion(), -y, y);
    Range rz = LimitsFor(j.angularZMotion(), -z, z);
    c.setLimit(3, x.low, x.high);
    c.setLimit(4, ry.low, ry.high);
    c.setLimit(5, rz.low, rz.high);
}

// The joint point in each body's frame, handed to Bullet in the frames of the bodies' Bullet
// objects; the connected side's axes match this body's as they are now.
void Frames(ConfigurableJoint& j, BodyRecord& body, BodyRecord* connected, btTransform& inBody, btTransform& inConnected) {
    const Transform& t = *body.rigidbody->transform();
    Vec3 pivot = t.TransformPoint(j.anchor());
    const btTransform bodyFrame = BulletBodyFrame(body);
    inBody = body.mainPart.frameInverse * btTransform(btQuaternion::getIdentity(), bodyFrame.invXform(ToBt(pivot)));
    btQuaternion rotation = bodyFrame.getRotation();
    if (!connected) {
        if (j.autoConfigureConnectedAnchor()) Access::ConnectedAnchor(j, pivot);
        inConnected = btTransform(rotation, ToBt(j.connectedAnchor()));
        return;
    }
    const Transform& ct = *connected->rigidbody->transform();
    if (j.autoConfigureConnectedAnchor()) Access::ConnectedAnchor(j, ct.InverseTransformPoint(pivot));
    const btTransform connectedFrame = BulletBodyFrame(*connected);
    btVector3 point = connectedFrame.invXform(ToBt(ct.TransformPoint(j.connectedAnchor())));
    inConnected = connected->mainPart.frameInverse * btTransform(connectedFrame.getRotation().inverse() * rotation, point);
}

// A joint pulls on a dynamic body through Bullet's frame of it, so a body that a joint begins to
// hold is built again with its Bullet frame on its body frame.
void Hold(BodyRecord& b, BulletWorld& world) {
    ++b.joints;
    if (!b.dynamic || !b.mainFrameFree) return;
    if (PosesDiffer(b.mainPart.frame, btTransform::getIdentity())) BuildBody(b, world);
    else b.mainFrameFree = false;
}

void Release(BodyRecord* b) {
    if (b) --b->joints;
}

}  // namespace

void RemoveJoint(JointRecord& j, BulletWorld& world) {
    if (j.constraint) {
        world.world().removeConstraint(j.constraint.get());
        Release(j.body);
        Release(j.connected);
    }
    j.constraint.reset();
    j.body = nullptr;
    j.connected = nullptr;
    j.driveOn = false;
}

void BuildJoint(JointRecord& j, BodyRecord& body, BodyRecord* connected, BulletWorld& world) {
    RemoveJoint(j, world);
    Hold(body, world);
    if (connected) Hold(*connected, world);
    btTransform inBody, inConnected;
    Frames(*j.joint, body, connected, inBody, inConnected);
    btRigidBody& other = connected ? *connected->rigid : btTypedConstraint::getFixedBody();
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*body.rigid, other, inBody, inConnected);
    SetLimits(*j.constraint, *j.joint);
    world.world().addConstraint(j.constraint.get(), true);
    j.body = &body;
    j.connected = connected;
    j.builtVersion = j.joint->settingsVersion();
    j.driveOn = false;
    j.appliedDrive = JointDrive{};
    j.appliedDrive.maximumForce = -1;  // differs from every drive, so the first ApplyDrive sets it
}

void ApplyDrive(JointRecord& j) {
    if (!j.constraint) return;
    const JointDrive& drive = j.joint->yDrive();
    bool on = j.joint->yMotion() != ConfigurableJointMotion::Locked && drive.maximumForce > 0 &&
              (drive.positionSpring > 0 || drive.positionDamper > 0);
    if (on == j.driveOn && drive == j.appliedDrive) return;
    j.constraint->enableSpring(kDriveAxis, on);
    j.constraint->setEquilibriumPoint(kDriveAxis, 0);
    j.driveOn = on;
    j.appliedDrive = drive;
    j.body->rigid->activate();
    if (j.connected) j.connected->rigid->activate();
}

// Bullet pushes a spring once per step, so a spring much stiffer than the step can follow would
// overshoot and blow up: it is held at the stiffest the step allows. Bullet has no force cap
// either: spring and damper scale down while their pull would exceed the maximum.
void TuneDrive(JointRecord& j, float dt) {
    if (!j.constraint || !j.driveOn) return;
    const JointDrive& drive = j.appliedDrive;
    btGeneric6DofSpring2Constraint& c = *j.constraint;
    btRigidBody& ra = c.getRigidBodyA();
    btRigidBody& rb = c.getRigidBodyB();
    btScalar inverseMass = ra.getInvMass() + rb.getInvMass();
    btScalar spring = std::max(0.0f, drive.positionSpring);
    btScalar damper = std::max(0.0f, drive.positionDamper);
    if (inverseMass > 0) spring = std::min(spring, 1 / (inverseMass * dt * dt));
    btScalar scale = 1;
    if (drive.maximumForce < std::numeric_limits<float>::max()) {
        c.calculateTransforms();
        const btTransform& a = c.getCalculatedTransformA();
        const btTransform& b = c.getCalculatedTransformB();
        btVector3 va = ra.getVelocityInLocalPoint(a.getOrigin() - ra.getCenterOfMassPosition());
        btVector3 vb = rb.getVelocityInLocalPoint(b.getOrigin() - rb.getCenterOfMassPosition());
        btScalar speed = a.getBasis().getColumn(kDriveAxis).dot(vb - va);
        btScalar pull = std::abs(spring * c.getRelativePivotPosition(kDriveAxis)) + std::abs(damper * speed);
        if (pull > drive.maximumForce) scale = drive.maximumForce / pull;
    }
    c.setStiffness(kDriveAxis, spring * scale, false);
    c.setDamping(kDriveAxis, damper * scale);
}

}  // namespace engine::physics_detail
