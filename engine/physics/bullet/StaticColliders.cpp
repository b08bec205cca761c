#include "engine/physics/bullet/StaticColliders.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {

void RemoveStatic(ColliderRecord& c, BulletWorld& world) {
    if (c.object && c.object->getBroadphaseHandle()) world.Remove(*c.object);
}

void AddStatic(ColliderRecord& c, BulletWorld& world) {
    RemoveStatic(c, world);
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    c.part.body = nullptr;
    c.part.trigger = c.trigger;
    c.part.colliders.assign(1, &c);
    c.object->setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT |
                (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    c.object->setCollisionFlags(flags);
    c.pose = ShapeWorldPose(c);
    c.object->setWorldTransform(c.pose);
    c.poseSeen = ChainStamp(*c.collider->transform());
    world.AddObject(*c.object, c.part);
}

void PlaceStatic(ColliderRecord& c) {
    std::uint64_t stamp = ChainStamp(*c.collider->transform());
    if (stamp == c.poseSeen) return;
    c.poseSeen = stamp;
    c.pose = ShapeWorldPose(c);
    c.object->setWorldTransform(c.pose);
}

}  // namespace engine::physics_detail
