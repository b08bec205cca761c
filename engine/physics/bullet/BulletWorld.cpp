#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/bullet/TriggerListeners.h"

namespace engine::physics_detail {
namespace {

const Part* PartOf(const btCollisionObject* object) { return static_cast<const Part*>(object->getUserPointer()); }

// An object without colliders meets nothing (PartsMayTouch).
std::uint32_t LayersOf(const void* client) {
    const Part* part = PartOf(static_cast<const btCollisionObject*>(client));
    return part && !part->colliders.empty() ? part->layers : 0;
}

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

// One side of a pair, as Bullet saw a lone shape off its body's frame before it went plain: a
// compound of one child at `part->frame`.
struct Side {
    const btCollisionObject* object;
    const Part* part;

    bool offset() const { return part && part->reach > 0; }
    const btCollisionShape& shape() const { return *object->getCollisionShape(); }
    // The frame of that compound, or the object's own, and its inverse: worked out once per Bullet
    // step for all of the part's pairs.
    const Part& Framed(std::uint64_t pass) const {
        if (part->framePass != pass) {
            part->worldFrame = offset() ? object->getWorldTransform() * part->frameInverse : object->getWorldTransform();
            part->worldFrameInverse = part->worldFrame.inverse();
            part->framePass = pass;
        }
        return *part;
    }
    void WorldBox(std::uint64_t pass, btVector3& low, btVector3& high) const {
        if (!part) return shape().getAabb(object->getWorldTransform(), low, high);
        if (part->boxPass != pass) {
            shape().getAabb(object->getWorldTransform(), part->boxLow, part->boxHigh);
            part->boxPass = pass;
        }
        low = part->boxLow;
        high = part->boxHigh;
    }
    btScalar BreakingDistance() const {
        return offset() ? part->reach * gContactBreakingThreshold : shape().getContactBreakingThreshold(gContactBreakingThreshold);
    }
};

// A compound's child against a shape of the other side: a collider's shape carries its layer
// and its world's matrix (MarkShape); anything else meets everything.
bool ChildLayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* matrix = static_cast<const LayerMatrix*>(a->getUserPointer());
    if (!matrix) matrix = static_cast<const LayerMatrix*>(b->getUserPointer());
    return !matrix || matrix->Collide(a->getUserIndex(), b->getUserIndex());
}

Side SideOf(const btCollisionObject* object) { return {object, PartOf(object)}; }

// The compound tested its child against the other side only while their boxes met in the world
// and in the compound's frame, where the other's box is taken round the other's child box when
// the other was a compound of one child too.
bool BoxesMeetInWorld(const Side& a, const Side& b, std::uint64_t pass) {
    btVector3 lowA, highA, lowB, highB;
    a.WorldBox(pass, lowA, highA);
    b.WorldBox(pass, lowB, highB);
    return TestAabbAgainstAabb2(lowA, highA, lowB, highB);
}

bool Unturned(const btTransform& t) { return t.getBasis() == btMatrix3x3::getIdentity(); }

// Unturned, the boxes in the compound's frame are the world boxes moved: that test is the one
// already made.
bool BoxesMeetInFrame(const Side& a, const Side& b, std::uint64_t pass) {
    if (Unturned(a.object->getWorldTransform()) && Unturned(a.part->frame) && Unturned(b.object->getWorldTransform()) &&
        (!b.offset() || Unturned(b.part->frame)))
        return true;
    btVector3 lowB, highB;
    const btTransform toA = a.Framed(pass).worldFrameInverse * (b.part ? b.Framed(pass).worldFrame : b.object->getWorldTransform());
    if (b.offset())
        btTransformAabb(b.part->childLow, b.part->childHigh, 0, toA, lowB, highB);
    else
        b.shape().getAabb(toA, lowB, highB);
    return TestAabbAgainstAabb2(a.part->childLow, a.part->childHigh, lowB, highB);
}

template <class F> void ForEachManifold(btCollisionAlgorithm& algorithm, F&& f) {
    static btManifoldArray manifolds;  // kept between calls: no allocation per pair and step
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) f(*manifolds[i]);
}

// The compound brought its contact points up to date before testing its child.
void RefreshContacts(btCollisionAlgorithm& algorithm) {
    ForEachManifold(algorithm, [](btPersistentManifold& m) {
        m.refreshContactPoints(m.getBody0()->getWorldTransform(), m.getBody1()->getWorldTransform());
    });
}

void Forget(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (!pair.m_algorithm) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

// A trigger pair has no physical effect: what comes of it is its enter and exit, and those would
// reach no one when no component on either side handles them.
bool NoneWouldHear(const Side& a, const Side& b, std::uint64_t pass) {
    if (!a.part || !b.part || !(a.part->trigger || b.part->trigger)) return false;
    return !HearsTriggers(*a.part, pass) && !HearsTriggers(*b.part, pass);
}

void TestPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    Side a = SideOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    Side b = SideOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (!a.offset()) std::swap(a, b);
    if (!a.offset() || b.shape().isCompound() || !dispatcher.needsCollision(a.object, b.object))
        return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (pair.m_algorithm) RefreshContacts(*pair.m_algorithm);
    const std::uint64_t pass = static_cast<Dispatcher&>(dispatcher).pass;
    if (!BoxesMeetInWorld(a, b, pass)) return Forget(pair, dispatcher);
    if (BoxesMeetInFrame(a, b, pass)) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A pair with a lone shape off its body's frame keeps the ways of the compound of one child it
// was: contacts refreshed first, the shapes tested only while their boxes meet, and the pair's
// contacts forgotten once the boxes part in the world. A real compound on the other side does
// all that for its children itself. A pair nobody would hear of goes the same way, but quietly
// (QuietAlgorithm).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& ours = static_cast<Dispatcher&>(dispatcher);
    ours.quiet = NoneWouldHear(SideOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)),
                               SideOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)), ours.pass);
    TestPair(pair, dispatcher, info);
    ours.quiet = false;
}

// Bullet's algorithm for two convex shapes, made while their pair was one nobody hears of. While
// that lasts it tests the shapes only once, so that its manifold is made when Bullet's would be,
// and keeps no contact points, so the pair counts as apart: Bullet keeps the manifold for as
// long as the algorithm, the solver takes the solid manifolds in the order of its list of all
// manifolds, and a manifold lets a kinematic solid wake a dynamic body. A compound's own
// algorithm is left as it is: it makes and drops its children's as their boxes meet and part.
class QuietAlgorithm final : public btCollisionAlgorithm {
public:
    QuietAlgorithm(Dispatcher& dispatcher, btCollisionAlgorithm* inner) : btCollisionAlgorithm(Info(dispatcher)), inner_(inner) {}
    ~QuietAlgorithm() override {
        inner_->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(inner_);
    }
    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo& info,
                          btManifoldResult* result) override {
        const bool quiet = static_cast<Dispatcher*>(m_dispatcher)->quiet;
        if (!quiet || !tested_) inner_->processCollision(a, b, info, result);
        tested_ = true;
        if (quiet) ForEachManifold(*inner_, [](btPersistentManifold& m) { m.clearManifold(); });
    }
    btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b, const btDispatcherInfo& info,
                                   btManifoldResult* result) override {
        return inner_->calculateTimeOfImpact(a, b, info, result);
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { inner_->getAllContactManifolds(manifolds); }

private:
    static btCollisionAlgorithmConstructionInfo Info(Dispatcher& dispatcher) {
        btCollisionAlgorithmConstructionInfo info;
        info.m_dispatcher1 = &dispatcher;
        return info;
    }

    btCollisionAlgorithm* inner_;
    bool tested_ = false;
};

}  // namespace

btCollisionAlgorithm* Dispatcher::findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                              btPersistentManifold* shared, ebtDispatcherQueryType type) {
    btCollisionAlgorithm* found = btCollisionDispatcher::findAlgorithm(a, b, shared, type);
    if (!quiet || !found || type != BT_CONTACT_POINT_ALGORITHMS || a->getCollisionShape()->isCompound() ||
        b->getCollisionShape()->isCompound())
        return found;
    return new (allocateCollisionAlgorithm(sizeof(QuietAlgorithm))) QuietAlgorithm(*this, found);
}

btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    const Side sa = SideOf(a), sb = SideOf(b);
    if (sa.offset() || sb.offset()) manifold->setContactBreakingThreshold(std::min(sa.BreakingDistance(), sb.BreakingDistance()));
    return manifold;
}

bool PartsMayTouch(const Part& a, const Part& b) {
    if (a.colliders.empty() || b.colliders.empty()) return false;
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return (a.body && a.body->dynamic) || (b.body && b.body->dynamic);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Part* pa = PartOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Part* pb = PartOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return pa && pb && PartsMayTouch(*pa, *pb) && layers_.AnyMeet(pa->layers, pb->layers);
}

BulletWorld::BulletWorld() : broadphase_(layers_, &LayersOf) {
    gContactAddedCallback = &MixMaterials;
    gCompoundChildShapePairCallback = &ChildLayersMeet;
    gCompoundCompoundChildShapePairCallback = &ChildLayersMeet;
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    dispatcher_.setNearCallback(&NearCallback);
    // A moving body's box in the broadphase tree reaches one half size ahead in the way it moves,
    // so a crowd running along the road moves its boxes in the tree every few steps instead of
    // every step. Pairs are only ever found earlier; their contacts are the shapes' own.
    broadphase_.prediction(1);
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

void BulletWorld::MarkShape(btCollisionShape& shape, int layer) {
    shape.setUserPointer(&layers_);
    shape.setUserIndex(layer);
}

void BulletWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!layers_.Ignore(a, b, ignore)) return;
    broadphase_.LayersChanged();
    Refilter();
}

// Every object out of the broadphase and in again, in the order they came: pairs are decided
// only when found.
void BulletWorld::Refilter() {
    btCollisionObjectArray& objects = world_.getCollisionObjectArray();
    struct Entry {
        btCollisionObject* object;
        int group, mask;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < objects.size(); ++i) {
        const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
        entries.push_back({objects[i], proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask});
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (auto* body = btRigidBody::upcast(it->object)) world_.removeRigidBody(body);
        else world_.removeCollisionObject(it->object);
    }
    for (const Entry& e : entries) {
        if (auto* body = btRigidBody::upcast(e.object)) world_.addRigidBody(body, e.group, e.mask);
        else world_.addCollisionObject(e.object, e.group, e.mask);
    }
}

void BulletWorld::Remove(btCollisionObject& object) { world_.removeCollisionObject(&object); }
void BulletWorld::Remove(btRigidBody& body) { world_.removeRigidBody(&body); }

// One step of dt exactly: no fixed sub-stepping of Bullet's own.
void BulletWorld::Step(float dt) {
    ++dispatcher_.pass;
    world_.stepSimulation(dt, 0);
}

}  // namespace engine::physics_detail
