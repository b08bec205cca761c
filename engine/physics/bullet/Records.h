#pragma once
// What the physics world keeps for each registered collider, body and joint.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/memory/Pooled.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/LayerMatrix.h"
#include "engine/physics/bullet/PoseMath.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

struct BodyRecord;
struct ColliderRecord;

// What one Bullet collision object stands for (its user pointer): a static collider, or the
// solid or trigger colliders of a body, in compound child order.
struct Part {
    BodyRecord* body = nullptr;
    bool trigger = false;
    std::vector<ColliderRecord*> colliders;
    std::uint32_t layers = 0;  // bits of its colliders' layers (TakeLayers)
    // A body's lone shape goes to Bullet as it is, the object's frame on the shape: `frame` is
    // where that sits in the body frame (identity for a compound or a static collider). Off the
    // body frame, its pairs keep the ways of the compound of one child Bullet had before:
    // `reach` is that compound's reach round its frame (Bullet keeps contact points within a
    // distance that grows with it), 0 for a shape on the body frame.
    btTransform frame = btTransform::getIdentity();
    btScalar reach = 0;
    // Worked out with `frame` (see OffsetFrame), as the pairs and the sub-steps read them often:
    // the frame's inverse, and the shape's box in the body frame.
    btTransform frameInverse = btTransform::getIdentity().inverse();
    btVector3 childLow{0, 0, 0};
    btVector3 childHigh{0, 0, 0};
    // The shape's box in the world as of Bullet step `boxPass`, shared by all of its pairs; the
    // same for the frame its pairs are tested in and that frame's inverse.
    mutable std::uint64_t boxPass = 0;
    mutable btVector3 boxLow{0, 0, 0};
    mutable btVector3 boxHigh{0, 0, 0};
    mutable std::uint64_t framePass = 0;
    mutable btTransform worldFrame = btTransform::getIdentity();
    mutable btTransform worldFrameInverse = btTransform::getIdentity();
    // Whether anyone hears of its trigger pairs, as of Bullet step `listenersPass`.
    mutable std::uint64_t listenersPass = 0;
    mutable bool listened = false;

    ColliderRecord* At(int childIndex) const {
        if (childIndex < 0) return colliders.empty() ? nullptr : colliders.front();
        return childIndex < static_cast<int>(colliders.size()) ? colliders[childIndex] : nullptr;
    }
};

struct ColliderRecord : memory::Pooled {
    Collider* collider = nullptr;  // null once the component has left the world
    std::uint64_t serial = 0;      // identity of contact pairs; new on every registration
    BodyRecord* body = nullptr;
    bool onBodyObject = false;     // on the object of `body` itself

    // The shape as last built from the collider's settings and world scale.
    std::uint64_t builtVersion = 0;
    Vec3 builtScale{0};
    std::unique_ptr<btCollisionShape> shape;
    Vec3 center{0};
    float volume = 0;
    float extent = 0;
    bool trigger = false;
    int layer = 0;  // of the collider's object, as the shape was built
    float friction = 0.6f;
    float restitution = 0;

    // Pose: in the world for a static collider, in its body's frame for a body's. The stamps
    // are those of the whole chain of transforms, and of the part of it below the body.
    std::uint64_t chainSeen = 0;
    std::uint64_t poseSeen = 0;
    bool posed = false;
    btTransform pose = btTransform::getIdentity();

    // A static collider's own collision object.
    Part part;
    std::unique_ptr<btCollisionObject> object;
};

inline void TakeLayers(Part& part) {
    part.layers = 0;
    for (const ColliderRecord* c : part.colliders) part.layers |= LayerBit(c->layer);
}

// Places a kinematic body's Bullet frame: Bullet reads it at the start of each sub-step and
// derives the body's velocity from the change.
struct KinematicTarget final : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform&) override {}
};

inline btMatrix3x3 NanBasis() {
    const btScalar nan = std::numeric_limits<btScalar>::quiet_NaN();
    return btMatrix3x3(nan, nan, nan, nan, nan, nan, nan, nan, nan);
}

struct BodyRecord : memory::Pooled {
    // Read in every step, so kept together at the front.
    Rigidbody* rigidbody = nullptr;  // null once the component has left the world
    // The rigidbody's transform, taken again whenever the scene's tree changed (a transform
    // replaced by another changes it): read every step without going through the object.
    Transform* transform = nullptr;
    std::unique_ptr<btRigidBody> rigid;  // holds the solid colliders, or the triggers when all are
    std::unique_ptr<btCollisionObject> triggerObject;  // the triggers, when there are solids too
    bool dirty = true;  // to be built again before the next step
    bool dynamic = false;
    bool sweeping = false;  // this step: a kinematic sweep from `from` to `to`
    float extent = 0;
    std::uint64_t builtVersion = 0;
    std::uint64_t poseSeen = 0;
    Vec3 stepVelocity{0};                // the velocity before this step
    RotationReadBack transformRotation;  // for the resting check after each step
    btTransform centerOfMassInverse = btTransform::getIdentity().inverse();
    // A dynamic body's Bullet frame when it was last found resting, its transform's chain then
    // at stamp `restStamp` (0: not resting). Cleared when its frames are built or moved.
    std::uint64_t restStamp = 0;
    btTransform restFrame = btTransform::getIdentity();
    // The write-back's turn (BodyMotion's PoseFromBullet) for the Bullet basis it last read:
    // that basis times the main part's frame inverse, that times the centre of mass inverse, and
    // the rotation read from the last. Cleared, as `restStamp`, when its frames are built or moved.
    struct {
        btMatrix3x3 bullet{NanBasis()};  // matches no basis
        btMatrix3x3 body, pose;
        btQuaternion rotation;
    } poseTurn;

    std::uint64_t serial = 0;
    std::vector<ColliderRecord*> colliders;  // attached, in registration order
    Vec3 builtScale{0};
    int depth = 0;  // parents in the hierarchy: parents write back before children

    std::unique_ptr<btCompoundShape> mainCompound;
    std::unique_ptr<btCompoundShape> triggerCompound;
    btEmptyShape emptyShape;
    KinematicTarget target;
    Part mainPart;
    Part triggerPart;
    btTransform centerOfMass = btTransform::getIdentity();  // body frame within the transform's frame
    bool mainFrameFree = false;  // built so that mainPart.frame may leave the body frame
    int joints = 0;              // joints holding the body

    // The inverse of the body frame from its transform, as of sync `worldToBodySync`.
    std::uint64_t worldToBodySync = 0;
    btTransform worldToBody = btTransform::getIdentity();
    // Compounds (1 main, 2 triggers) with children moved since their box was last worked out.
    int movedCompounds = 0;
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
};

struct JointRecord : memory::Pooled {
    ConfigurableJoint* joint = nullptr;  // null once the component has left the world
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyRecord* body = nullptr;
    BodyRecord* connected = nullptr;
    std::uint64_t builtVersion = 0;
    std::uint64_t reportedVersion = 0;  // settings and problem last warned about
    const char* reportedProblem = nullptr;
    JointDrive appliedDrive;
    bool driveOn = false;
};

}  // namespace engine::physics_detail
