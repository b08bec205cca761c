#pragma once
// The Bullet world of one scene, with the engine's pair rules and material mixing.
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/physics/bullet/LayeredBroadphase.h"
#include "engine/physics/bullet/Records.h"

namespace engine::physics_detail {

// Which pairs of collision objects may make contacts: a trigger pair needs a body on one side,
// a solid pair a dynamic body; the parts of one body never meet.
bool PartsMayTouch(const Part& a, const Part& b);

// Decides pairs in the broadphase, so no narrowphase work is spent on pairs that never count:
// the rules above, and that some layer of one part meets some layer of the other (pairs of
// layers that never meet are not even looked for: LayeredBroadphase). The children of a
// compound are held to their own layers by the compound's child test.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const LayerMatrix& layers_;
};

// Gives each new contact manifold the breaking distance of the parts' reach (Part::reach), and
// makes the algorithms of pairs nobody hears of quiet ones.
struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
    // Algorithms made while `quiet` (a pair nobody hears of is being tested) keep no contacts.
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType type) override;
    std::uint64_t pass = 0;  // Bullet steps so far: objects stand still while one tests its pairs
    bool quiet = false;
};

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return world_; }

    // A shape of a collider on `layer`, as the compound's child test reads it.
    void MarkShape(btCollisionShape& shape, int layer);
    // Pairs already found are found again under the changed matrix.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

    // Static colliders and trigger objects of bodies.
    void AddObject(btCollisionObject& object, const Part& part);
    void AddBody(btRigidBody& body, const Part& part);
    void Remove(btCollisionObject& object);
    void Remove(btRigidBody& body);

    void Step(float dt);

    // Calls f(partA, childA, partB, childB, point) for every contact point of the last step.
    template <class F> void ForEachContactPoint(F&& f);

private:
    void Refilter();

    LayerMatrix layers_;
    PairFilter filter_{layers_};
    btDefaultCollisionConfiguration config_;
    Dispatcher dispatcher_{&config_};
    LayeredBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
};

template <class F> void BulletWorld::ForEachContactPoint(F&& f) {
    const int manifolds = dispatcher_.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const auto* a = static_cast<const Part*>(manifold->getBody0()->getUserPointer());
        const auto* b = static_cast<const Part*>(manifold->getBody1()->getUserPointer());
        if (!a || !b) continue;
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            f(*a, p.m_index0, *b, p.m_index1, p);
        }
    }
}

}  // namespace engine::physics_detail
