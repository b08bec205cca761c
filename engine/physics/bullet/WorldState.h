#pragma once
// Everything a PhysicsWorld keeps: the registered components, their Bullet objects and the
// contact pairs between steps.
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ContactDelivery.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/scene/Scene.h"

namespace engine::physics_detail {

class WorldState {
public:
    explicit WorldState(const Scene& scene) : scene_(scene) {}
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(ConfigurableJoint& joint);
    void Remove(ConfigurableJoint& joint);

    const Vec3& gravity() const { return gravity_; }
    void gravity(const Vec3& value) { gravity_ = value; }

    void IgnoreLayerCollision(int a, int b, bool ignore) { bullet_.IgnoreLayerCollision(a, b, ignore); }
    bool LayersCollide(int a, int b) const { return bullet_.LayersCollide(a, b); }

    void Step(float dt);
    const StepCost& cost() const { return cost_; }
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance);

private:
    // Bringing Bullet in line with the scene (WorldSync.cpp).
    void Sync();
    void ReapDestroyed();
    void TakeTransforms();
    void ResolveColliders(bool treeChanged);
    void Follow(ColliderRecord& collider);
    void Detach(ColliderRecord& collider);
    void Attach(ColliderRecord& collider, BodyRecord* body);
    void FollowBodies();
    void Rescale(BodyRecord& body);
    void ReleaseJoints();
    void DropRemoved();
    void BuildBodies();
    void BuildJoints();

    // One step (WorldStep.cpp).
    int BeginSteps(float dt);  // the number of sub-steps
    void Advance(float dt);
    void CollectContacts(int subStep);
    void GatherTouching();

    // Contact points in the order they were collected (sub-steps in turn); sorting touches only
    // the small (key, index) entries.
    struct RawContact {
        PairKey key;
        std::uint32_t index;  // into rawPoints_
    };
    struct RawPoint {
        Collider* low;
        Collider* high;
        int subStep;
        ContactSample sample;
    };

    const Scene& scene_;
    BulletWorld bullet_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<BodyRecord*> writeOrder_;  // parents before children
    std::vector<ColliderRecord*> newStatics_;  // static colliders entering Bullet in this sync
    std::vector<BodyRecord*> subStepping_;     // bodies with work in each sub-step of this step
    std::vector<BodyRecord*> refit_;           // bodies whose compounds' children moved in this sync
    std::uint64_t syncs_ = 0;
    std::uint64_t nextSerial_ = 0;
    bool structureChanged_ = true;  // a component came or went
    bool bodiesChanged_ = true;     // a body came or went: a collider may belong to another one now
    std::uint64_t treeSeen_ = ~std::uint64_t{0};  // the scene's tree version at the last sync
    bool writeOrderChanged_ = true;
    Vec3 gravity_{0, -9.81f, 0};
    bool stepping_ = false;
    StepCost cost_;

    std::vector<RawContact> raw_;
    std::vector<RawPoint> rawPoints_;
    std::vector<ContactSample> samples_;
    std::vector<TouchingPair> touching_;
    ContactTracker tracker_;
    ContactDelivery delivery_;
};

}  // namespace engine::physics_detail
