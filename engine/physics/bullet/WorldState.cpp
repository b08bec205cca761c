/*
 * Registers colliders, bodies and joints, and answers raycasts from the Bullet world that mirrors
 * them. A component and its record point at each other; removal cuts both pointers but leaves the
 * record in its list. The change flags carry the news of colliders and bodies to the next sync,
 * which a raycast runs first.
 */
#include "engine/physics/bullet/WorldState.h"

#include "engine/core/Log.h"
#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/BodyBuilder.h"
#include "engine/physics/bullet/JointBuilder.h"
#include "engine/physics/bullet/StaticColliders.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

template <class Record, class C>
void Register(std::vector<std::unique_ptr<Record>>& list, C& component, C* Record::*owner, std::uint64_t serial) {
    // A component added twice keeps its first record and serial.
    if (Access::Record(component)) return;
    auto record = std::make_unique<Record>();
    record.get()->*owner = &component;
    // Joint records have no serial, so the number drawn for one goes unused.
    if constexpr (requires(Record& r) { r.serial; }) record->serial = serial;
    Access::Record(component) = record.get();
    list.push_back(std::move(record));
}

// The record stays until the next step takes its objects out of Bullet.
template <class Record, class C> bool Unregister(C& component, C* Record::*owner) {
    Record*& record = Access::Record(component);
    if (!record) return false;
    record->*owner = nullptr;
    record = nullptr;
    return true;
}

// The nearest hit, with the compound child it struck.
struct NearestRayHit final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int child = -1;
    // Replaces Bullet's group and mask test, so triggers and colliders of every layer can be hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* part = static_cast<const Part*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return part && !part->colliders.empty();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet gives a compound's child as the triangle index, and no shape info for a lone
        // shape: -1 then makes Part::At take the first collider. Later reports are nearer ones, so
        // the last child stays.
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

}  // namespace

WorldState::~WorldState() {
    // Joints go first: their constraints refer to the rigid bodies, and RemoveJoint counts down in
    // the body records.
    for (auto& j : joints_) RemoveJoint(*j, bullet_);
    for (auto& b : bodies_) RemoveBody(*b, bullet_);
    for (auto& c : colliders_) RemoveStatic(*c, bullet_);
}

void WorldState::Add(Collider& c) {
    Register(colliders_, c, &ColliderRecord::collider, ++nextSerial_);
    structureChanged_ = true;
}
void WorldState::Remove(Collider& c) { structureChanged_ |= Unregister(c, &ColliderRecord::collider); }

void WorldState::Add(Rigidbody& b) {
    Register(bodies_, b, &BodyRecord::rigidbody, ++nextSerial_);
    Access::Record(b)->transform = b.transform();
    structureChanged_ = bodiesChanged_ = true;
}
void WorldState::Remove(Rigidbody& b) {
    if (Unregister(b, &BodyRecord::rigidbody)) structureChanged_ = bodiesChanged_ = true;
}

void WorldState::Add(ConfigurableJoint& j) { Register(joints_, j, &JointRecord::joint, ++nextSerial_); }
void WorldState::Remove(ConfigurableJoint& j) { Unregister(j, &JointRecord::joint); }

bool WorldState::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
    float length = glm::length(direction);
    // The negated test turns away a NaN distance too.
    if (length <= 0 || !(maxDistance > 0)) return false;
    Sync();
    // PlaceStatic moves an object without refreshing its box, and the ray test finds its
    // candidates by box.
    bullet_.world().updateAabbs();
    // Capped so that an infinite distance still gives a finite end point.
    float reach = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * reach);
    NearestRayHit result(from, to);
    bullet_.world().rayTest(from, to, result);
    if (!result.hasHit()) return false;
    const auto* part = static_cast<const Part*>(result.m_collisionObject->getUserPointer());
    const ColliderRecord* c = part->At(result.child);
    if (!c || !c->collider) return false;
    hit.point = ToVec3(result.m_hitPointWorld);
    hit.normal = ToVec3(result.m_hitNormalWorld.normalized());
    // The fraction runs along the capped ray: 0.2 of a reach of 50 is a distance of 10.
    hit.distance = result.m_closestHitFraction * reach;
    hit.collider = c->collider;
    hit.rigidbody = c->body ? c->body->rigidbody : nullptr;
    // With a body, the hit names the body's transform, even when the collider sits on a child
    // object.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : c->collider->transform();
    return true;
}

}  // namespace engine::physics_detail
