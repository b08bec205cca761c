#include "engine/physics/bullet/BodyBuilder.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

constexpr float kSleepSpeed = 0.05f;  // below this, linear and angular, a body may fall asleep

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Volume-weighted centre of the solid shapes, in the transform's frame.
btVector3 SolidCentre(const BodyRecord& b, const btTransform& toTransform) {
    btVector3 sum(0, 0, 0);
    btScalar volume = 0;
    for (const ColliderRecord* c : b.colliders) {
        if (c->trigger) continue;
        sum += (toTransform * ShapeWorldPose(*c)).getOrigin() * c->volume;
        volume += c->volume;
    }
    return volume > 0 ? sum / volume : btVector3(0, 0, 0);
}

Vec3 DivideSafe(const Vec3& v, const Vec3& by) {
    return Vec3(by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0);
}

// The body frame sits at the centre of mass, turned like the transform.
void PlaceCentreOfMass(BodyRecord& b, const btTransform& toTransform) {
    Rigidbody& rb = *b.rigidbody;
    const auto& chosen = Access::ChosenCenterOfMass(rb);
    btVector3 centre = chosen ? ToBt(*chosen * b.builtScale) : SolidCentre(b, toTransform);
    Access::ComputedCenterOfMass(rb, DivideSafe(ToVec3(centre), b.builtScale));
    b.centerOfMass = btTransform(btQuaternion::getIdentity(), centre);
    b.centerOfMassInverse = b.centerOfMass.inverse();
}

const btTransform kIdentity = btTransform::getIdentity();

void PlainFrame(Part& part) {
    part.frame = kIdentity;
    part.frameInverse = kIdentity.inverse();
    part.reach = 0;
}

// A lone shape off the body frame, with what its pairs read each step. Its reach is Bullet's
// for the compound it stands for: the radius of the sphere round the child's box as posed plus
// that sphere's distance from the frame.
void OffsetFrame(Part& part, const btCollisionShape& shape, const btTransform& pose) {
    part.frame = pose;
    part.frameInverse = pose.inverse();
    shape.getAabb(pose, part.childLow, part.childHigh);
    const btVector3& low = part.childLow;
    const btVector3& high = part.childHigh;
    part.reach = (high - low).length() * btScalar(0.5) + ((low + high) * btScalar(0.5)).length();
}

// A shape alone in its part is given to Bullet as it is, with the Bullet object's frame on the
// shape, where `mayShift` allows that or the shape sits at the body frame; several shapes make a
// compound at the body frame.
btCollisionShape* PartShape(Part& part, std::unique_ptr<btCompoundShape>& compound, btEmptyShape& empty, bool mayShift) {
    compound.reset();
    PlainFrame(part);
    if (part.colliders.empty()) return &empty;
    ColliderRecord* only = part.colliders.front();
    const bool offset = PosesDiffer(only->pose, kIdentity);
    if (part.colliders.size() == 1 && (mayShift || !offset)) {
        if (offset) OffsetFrame(part, *only->shape, only->pose);
        return only->shape.get();
    }
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(part.colliders.size()));
    for (ColliderRecord* c : part.colliders) compound->addChildShape(c->pose, c->shape.get());
    return compound.get();
}

// Where Bullet has a dynamic body's frame shows in how it turns and in how joints pull on it; a
// kinematic body, or one that cannot turn and is held by no joint, moves the same wherever it is.
bool MayShiftFrame(const BodyRecord& b) {
    return !b.dynamic ||
           (HasConstraint(b.rigidbody->constraints(), RigidbodyConstraints::FreezeRotation) && b.joints == 0);
}

void SplitParts(BodyRecord& b) {
    std::vector<ColliderRecord*> solids, triggers;
    for (ColliderRecord* c : b.colliders) (c->trigger ? triggers : solids).push_back(c);
    b.mainPart.body = &b;
    b.triggerPart.body = &b;
    b.mainPart.trigger = solids.empty() && !triggers.empty();
    b.triggerPart.trigger = true;
    b.mainPart.colliders = solids.empty() ? std::move(triggers) : std::move(solids);
    b.triggerPart.colliders = b.mainPart.trigger ? std::vector<ColliderRecord*>{} : std::move(triggers);
    TakeLayers(b.mainPart);
    TakeLayers(b.triggerPart);
}

void SetMass(BodyRecord& b, btCollisionShape& shape) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.rigid;
    if (!b.dynamic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setMotionState(&b.target);
    } else {
        btVector3 inertia = btVector3(0.1f, 0.1f, 0.1f) * rb.mass();  // a half-unit ball's, without solids
        if (!b.mainPart.trigger && !b.mainPart.colliders.empty()) shape.calculateLocalInertia(rb.mass(), inertia);
        body.setMotionState(nullptr);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(rb.mass(), inertia);
        body.forceActivationState(ACTIVE_TAG);
    }
    auto freeze = [&](RigidbodyConstraints flag) { return HasConstraint(rb.constraints(), flag) ? 0.0f : 1.0f; };
    using C = RigidbodyConstraints;
    body.setLinearFactor(btVector3(freeze(C::FreezePositionX), freeze(C::FreezePositionY), freeze(C::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeze(C::FreezeRotationX), freeze(C::FreezeRotationY), freeze(C::FreezeRotationZ)));
    // A body that cannot turn starts every step without spin, so its gyroscopic impulse is zero:
    // the solver need not work it out.
    const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    const bool turns = !HasConstraint(rb.constraints(), C::FreezeRotation);
    body.setFlags(turns ? body.getFlags() | gyroscopic : body.getFlags() & ~gyroscopic);
}

void SetContactFlags(btCollisionObject& object, bool trigger) {
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    object.setCollisionFlags(flags | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                              : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK));
}

void BuildRigid(BodyRecord& b, btCollisionShape* shape) {
    if (!b.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        b.rigid = std::make_unique<btRigidBody>(info);
        b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.rigid->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    }
    b.rigid->setCollisionShape(shape);
    SetContactFlags(*b.rigid, b.mainPart.trigger);
    SetMass(b, *shape);
}

void BuildTriggerObject(BodyRecord& b) {
    if (b.triggerPart.colliders.empty()) {
        b.triggerObject.reset();
        b.triggerCompound.reset();
        return;
    }
    if (!b.triggerObject) b.triggerObject = std::make_unique<btCollisionObject>();
    b.triggerObject->setCollisionShape(PartShape(b.triggerPart, b.triggerCompound, b.emptyShape, true));
    SetContactFlags(*b.triggerObject, true);
}

// A lone shape moved within its body takes its Bullet object's frame along, the body staying
// where it is, as a compound's child would move.
void MoveFrame(BodyRecord& b, bool main, const btCollisionShape& shape, const btTransform& frame) {
    Part& part = main ? b.mainPart : b.triggerPart;
    b.restStamp = 0;
    b.poseTurn.bullet = NanBasis();
    const btTransform change = part.frameInverse * frame;
    OffsetFrame(part, shape, frame);
    btCollisionObject& object = main ? static_cast<btCollisionObject&>(*b.rigid) : *b.triggerObject;
    object.setWorldTransform(object.getWorldTransform() * change);
    object.setInterpolationWorldTransform(object.getInterpolationWorldTransform() * change);
    if (main) b.target.pose = b.target.pose * change;
}

float SmallestExtent(const BodyRecord& b) {
    if (b.colliders.empty()) return 0;
    float extent = b.colliders.front()->extent;
    for (const ColliderRecord* c : b.colliders) extent = std::min(extent, c->extent);
    return extent;
}

}  // namespace

void RemoveBody(BodyRecord& b, BulletWorld& world) {
    if (b.rigid && b.rigid->isInWorld()) world.Remove(*b.rigid);
    if (b.triggerObject && b.triggerObject->getBroadphaseHandle()) world.Remove(*b.triggerObject);
}

void BuildBody(BodyRecord& b, BulletWorld& world) {
    RemoveBody(b, world);
    Rigidbody& rb = *b.rigidbody;
    const Transform& t = *rb.transform();
    b.dynamic = !rb.isKinematic();
    b.builtVersion = rb.settingsVersion();
    b.builtScale = t.lossyScale();
    b.depth = Depth(t);
    std::sort(b.colliders.begin(), b.colliders.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->serial < y->serial; });

    btTransform toTransform = WorldPose(t).inverse();
    PlaceCentreOfMass(b, toTransform);
    btTransform toBody = b.centerOfMassInverse * toTransform;
    for (ColliderRecord* c : b.colliders) {
        c->pose = toBody * ShapeWorldPose(*c);
        c->poseSeen = ChainStamp(*c->collider->transform(), &t);
    }
    SplitParts(b);
    b.mainFrameFree = MayShiftFrame(b);
    BuildRigid(b, PartShape(b.mainPart, b.mainCompound, b.emptyShape, b.mainFrameFree));
    BuildTriggerObject(b);
    b.extent = SmallestExtent(b);

    world.AddBody(*b.rigid, b.mainPart);
    if (b.triggerObject) world.AddObject(*b.triggerObject, b.triggerPart);
    Teleport(b, WorldPose(t) * b.centerOfMass);
    b.rigid->updateInertiaTensor();
    b.poseSeen = ChainStamp(t);
    b.dirty = false;
    b.restStamp = 0;
    b.poseTurn.bullet = NanBasis();
}

btTransform ChildPose(BodyRecord& b, const ColliderRecord& c, std::uint64_t sync) {
    if (b.worldToBodySync != sync) {
        b.worldToBody = (WorldPose(*b.transform) * b.centerOfMass).inverse();
        b.worldToBodySync = sync;
    }
    return b.worldToBody * ShapeWorldPose(c);
}

bool MoveChild(BodyRecord& b, ColliderRecord& c, const btTransform& pose) {
    if (!PosesDiffer(pose, c.pose)) return true;
    const bool inMain = !c.trigger || b.mainPart.trigger;
    Part& part = inMain ? b.mainPart : b.triggerPart;
    btCompoundShape* compound = inMain ? b.mainCompound.get() : b.triggerCompound.get();
    auto it = std::find(part.colliders.begin(), part.colliders.end(), &c);
    if (it == part.colliders.end()) return false;
    if (!compound) {
        if (inMain && !b.mainFrameFree) return false;
        MoveFrame(b, inMain, *c.shape, pose);
        c.pose = pose;
        return true;
    }
    c.pose = pose;
    compound->updateChildTransform(static_cast<int>(it - part.colliders.begin()), pose, false);
    b.movedCompounds |= inMain ? 1 : 2;
    return true;
}

// The box is its children's, whichever moved: one refit after several moves is the last of
// refits after each.
void RefitCompounds(BodyRecord& b) {
    if ((b.movedCompounds & 1) && b.mainCompound) b.mainCompound->recalculateLocalAabb();
    if ((b.movedCompounds & 2) && b.triggerCompound) b.triggerCompound->recalculateLocalAabb();
    b.movedCompounds = 0;
}

void Teleport(BodyRecord& b, const btTransform& bodyFrame) {
    const btTransform main = bodyFrame * b.mainPart.frame;
    b.rigid->setWorldTransform(main);
    b.rigid->setInterpolationWorldTransform(main);
    b.target.pose = main;
    if (b.dynamic) b.rigid->activate();
    if (b.triggerObject) b.triggerObject->setWorldTransform(bodyFrame * b.triggerPart.frame);
}

btTransform BulletBodyFrame(const BodyRecord& b) { return b.rigid->getWorldTransform() * b.mainPart.frameInverse; }

btTransform BodyFrame(const BodyRecord& b, const Vec3& position, const Quat& rotation) {
    return ToBt(position, rotation) * b.centerOfMass;
}

}  // namespace engine::physics_detail
