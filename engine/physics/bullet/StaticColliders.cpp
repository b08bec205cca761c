/*
 * Gives colliders without a body their own fixed Bullet objects. AddStatics takes each object out
 * and sets it up again from its record, whose shape must be built by then, and inserts them once
 * all centres are known. PlaceStatic later moves an object only when its chain stamp has changed.
 */
#include "engine/physics/bullet/StaticColliders.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/InsertOrder.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

void PrepareStatic(ColliderRecord& c) {
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    c.part.body = nullptr;
    c.part.trigger = c.trigger;
    c.part.colliders.assign(1, &c);
    TakeLayers(c.part);
    // Bullet keeps a bare pointer; the record goes on owning the shape.
    c.object->setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT |
                (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    c.object->setCollisionFlags(flags);
    c.pose = ShapeWorldPose(c);
    c.object->setWorldTransform(c.pose);
    c.poseSeen = ChainStamp(*c.collider->transform());
}

}  // namespace

void RemoveStatic(ColliderRecord& c, BulletWorld& world) {
    // An object has a broadphase handle only while it is in a Bullet world, so a second removal
    // does nothing.
    if (c.object && c.object->getBroadphaseHandle()) world.Remove(*c.object);
}

void AddStatics(const std::vector<ColliderRecord*>& colliders, BulletWorld& world) {
    std::vector<Vec3> centres;
    centres.reserve(colliders.size());
    for (ColliderRecord* c : colliders) {
        RemoveStatic(*c, world);
        PrepareStatic(*c);
        centres.push_back(ToVec3(c->pose.getOrigin()));
    }
    for (std::size_t i : BalancedInsertOrder(centres)) world.AddObject(*colliders[i]->object, colliders[i]->part);
}

void PlaceStatic(ColliderRecord& c) {
    std::uint64_t stamp = ChainStamp(*c.collider->transform());
    if (stamp == c.poseSeen) return;
    c.poseSeen = stamp;
    c.pose = ShapeWorldPose(c);
    c.object->setWorldTransform(c.pose);
}

}  // namespace engine::physics_detail
