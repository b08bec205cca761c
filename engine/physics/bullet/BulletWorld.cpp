#include "engine/physics/bullet/BulletWorld.h"

namespace engine::physics_detail {
namespace {

const Part* PartOf(const btCollisionObject* object) { return static_cast<const Part*>(object->getUserPointer()); }

const ColliderRecord* ColliderOf(const btCollisionObjectWrapper* wrapper, int childIndex) {
    const Part* part = PartOf(wrapper->getCollisionObject());
    return part ? part->At(childIndex) : nullptr;
}

// Surfaces in contact use the average of their friction and of their bounce.
bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                  const btCollisionObjectWrapper* b, int, int indexB) {
    const ColliderRecord* ca = ColliderOf(a, indexA);
    const ColliderRecord* cb = ColliderOf(b, indexB);
    if (!ca || !cb) return false;
    point.m_combinedFriction = (ca->friction + cb->friction) * 0.5f;
    point.m_combinedRestitution = (ca->restitution + cb->restitution) * 0.5f;
    return true;
}

}  // namespace

bool PartsMayTouch(const Part& a, const Part& b) {
    if (a.colliders.empty() || b.colliders.empty()) return false;
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return (a.body && a.body->dynamic) || (b.body && b.body->dynamic);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Part* pa = PartOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Part* pb = PartOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return pa && pb && PartsMayTouch(*pa, *pb);
}

BulletWorld::BulletWorld() {
    gContactAddedCallback = &MixMaterials;
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    world_.setGravity(btVector3(0, 0, 0));  // each body gets its own gravity
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::AddObject(btCollisionObject& object, const Part& part) {
    object.setUserPointer(const_cast<Part*>(&part));
    world_.addCollisionObject(&object);
}

void BulletWorld::AddBody(btRigidBody& body, const Part& part) {
    body.setUserPointer(const_cast<Part*>(&part));
    world_.addRigidBody(&body);
}

void BulletWorld::Remove(btCollisionObject& object) { world_.removeCollisionObject(&object); }
void BulletWorld::Remove(btRigidBody& body) { world_.removeRigidBody(&body); }

// One step of dt exactly: no fixed sub-stepping of Bullet's own.
void BulletWorld::Step(float dt) { world_.stepSimulation(dt, 0); }

}  // namespace engine::physics_detail
