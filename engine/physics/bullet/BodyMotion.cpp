#include "engine/physics/bullet/BodyMotion.h"

#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/BodyBuilder.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

btTransform Between(const btTransform& from, const btTransform& to, btScalar f) {
    return btTransform(from.getRotation().slerp(to.getRotation(), f), from.getOrigin().lerp(to.getOrigin(), f));
}

// A dynamic body is placed at once; a kinematic one sweeps there over the step.
void SpendMoves(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    auto& position = Access::MovePosition(rb);
    auto& rotation = Access::MoveRotation(rb);
    b.sweeping = false;
    if (!position && !rotation) return;
    btTransform now = BulletBodyFrame(b) * b.centerOfMassInverse;
    btTransform target = BodyFrame(b, position.value_or(ToVec3(now.getOrigin())),
                                   rotation.value_or(ToQuat(now.getRotation())));
    position.reset();
    rotation.reset();
    if (b.dynamic) {
        Teleport(b, target);
        return;
    }
    b.from = b.target.pose * b.mainPart.frameInverse;
    b.to = target;
    b.sweeping = true;
}

void PushVelocity(BodyRecord& b, const btVector3& gravity) {
    Rigidbody& rb = *b.rigidbody;
    // Bullet keeps frozen axes still only against forces; a velocity set by code must obey too.
    btVector3 linear = ToBt(Access::Velocity(rb)) * b.rigid->getLinearFactor();
    btVector3 angular = ToBt(Access::AngularVelocity(rb)) * b.rigid->getAngularFactor();
    bool changed = linear != b.rigid->getLinearVelocity() || angular != b.rigid->getAngularVelocity() ||
                   Access::PendingAcceleration(rb) != Vec3(0);
    b.rigid->setLinearVelocity(linear);
    b.rigid->setAngularVelocity(angular);
    // Bullet's force of gravity is zero for any mass while the acceleration stays a plain zero.
    const btVector3 acceleration = rb.useGravity() ? gravity : btVector3(0, 0, 0);
    if (!SameBits(acceleration, btVector3(0, 0, 0)) || !SameBits(b.rigid->getGravity(), btVector3(0, 0, 0)))
        b.rigid->setGravity(acceleration);
    if (changed) b.rigid->activate();
}

// The newest stamp of the body's transform chain: the one the sync saw while no pose has been
// written since.
std::uint64_t ChainNow(const BodyRecord& b, const Transform& t, bool chainsAsSynced) {
    return chainsAsSynced ? b.poseSeen : ChainStamp(t);
}

// The same Bullet frame and the same transform poses as when the body was last found resting
// give the same answer again.
bool StillResting(const BodyRecord& b, const Transform& t, bool chainsAsSynced) {
    return b.restStamp != 0 && SameBits(b.rigid->getWorldTransform(), b.restFrame) &&
           b.restStamp == ChainNow(b, t, chainsAsSynced);
}

void NoteResting(BodyRecord& b, const Transform& t, bool chainsAsSynced) {
    b.restStamp = ChainNow(b, t, chainsAsSynced);
    b.restFrame = b.rigid->getWorldTransform();
}

// The transform's pose from a dynamic body's Bullet frame, as BulletBodyFrame(b) *
// b.centerOfMassInverse works it out: the bases and the rotation depend on the bases alone, kept
// for the last Bullet basis (a body that does not turn has the same every step); the origin is
// worked out anew.
struct TransformPose {
    btVector3 origin;
    const btQuaternion& rotation;
};

TransformPose PoseFromBullet(BodyRecord& b) {
    const btTransform& bullet = b.rigid->getWorldTransform();
    const btTransform& frame = b.mainPart.frameInverse;
    const btTransform& centre = b.centerOfMassInverse;
    auto& turn = b.poseTurn;
    if (!SameBits(turn.bullet, bullet.getBasis())) {
        turn.bullet = bullet.getBasis();
        turn.body = turn.bullet * frame.getBasis();
        turn.pose = turn.body * centre.getBasis();
        turn.pose.getRotation(turn.rotation);
    }
    const btTransform body(turn.body, bullet(frame.getOrigin()));
    return {body(centre.getOrigin()), turn.rotation};
}

}  // namespace

StepStart BeginStep(BodyRecord& b, const btVector3& gravity, float dt) {
    SpendMoves(b);
    StepStart start;
    if (b.dynamic) {
        PushVelocity(b, gravity);
        b.stepVelocity = Access::Velocity(*b.rigidbody);
        if (!b.colliders.empty()) start.travel = glm::length(b.stepVelocity) * dt;
        start.subSteps = Access::PendingAcceleration(*b.rigidbody) != Vec3(0);
    } else {
        b.stepVelocity = b.sweeping && dt > 0 ? ToVec3(b.to.getOrigin() - b.from.getOrigin()) / dt : Vec3(0);
        if (!b.colliders.empty() && b.sweeping) start.travel = (b.to.getOrigin() - b.from.getOrigin()).length();
    }
    start.subSteps |= b.sweeping || b.triggerObject;
    return start;
}

void BeginSubStep(BodyRecord& b, int index, int count) {
    if (b.sweeping) b.target.pose = Between(b.from, b.to, btScalar(index + 1) / btScalar(count)) * b.mainPart.frame;
    if (b.dynamic) {
        // Bullet forgets forces after every step it takes.
        Vec3 acceleration = Access::PendingAcceleration(*b.rigidbody);
        if (acceleration != Vec3(0)) b.rigid->applyCentralForce(ToBt(acceleration * b.rigidbody->mass()));
    }
    if (b.triggerObject) {
        const btTransform& main = b.dynamic ? b.rigid->getWorldTransform() : b.target.pose;
        b.triggerObject->setWorldTransform(main * b.mainPart.frameInverse * b.triggerPart.frame);
    }
}

bool EndStep(BodyRecord& b, bool chainsAsSynced) {
    Rigidbody& rb = *b.rigidbody;
    Access::PendingAcceleration(rb) = Vec3(0);
    Transform& t = *b.transform;
    if (b.dynamic) {
        Access::Velocity(rb) = ToVec3(b.rigid->getLinearVelocity());
        Access::AngularVelocity(rb) = ToVec3(b.rigid->getAngularVelocity());
    } else if (!b.sweeping) {
        return false;
    }
    if (b.dynamic && StillResting(b, t, chainsAsSynced)) return false;
    btVector3 origin;
    btQuaternion rotation;
    if (b.dynamic) {
        const TransformPose pose = PoseFromBullet(b);
        origin = pose.origin;
        rotation = pose.rotation;
    } else {
        const btTransform pose = b.to * b.centerOfMassInverse;
        origin = pose.getOrigin();
        rotation = pose.getRotation();
    }
    // Resting bodies leave their transforms alone.
    if (!PosesDiffer(origin, rotation, ToBt(t.position()), b.transformRotation.Of(t.rotation()))) {
        if (b.dynamic) NoteResting(b, t, chainsAsSynced);
        return false;
    }
    t.SetPositionAndRotation(ToVec3(origin), ToQuat(rotation));
    b.poseSeen = t.poseStamp();  // the newest stamp there is, so its chain's too
    return true;
}

}  // namespace engine::physics_detail
