#include "engine/physics/bullet/LayeredBroadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::physics_detail {
namespace {

// Share of the pairs looked at for parted boxes in each step at least (Bullet's m_cupdates).
constexpr int kCleanupPercent = 10;

btCollisionObject& ClientOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

// Every overlap of a box with a leaf of another tree goes to the pair cache, lower id first, as
// Bullet's own tree collider does.
struct PairFinder final : btDbvt::ICollide {
    btOverlappingPairCache& pairs;
    int& found;
    btDbvtProxy* proxy;

    PairFinder(btOverlappingPairCache& p, int& f, btDbvtProxy* x) : pairs(p), found(f), proxy(x) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        auto* pa = static_cast<btDbvtProxy*>(a->data);
        auto* pb = static_cast<btDbvtProxy*>(b->data);
        if (pa->m_uniqueId > pb->m_uniqueId) btSwap(pa, pb);
        pairs.addOverlappingPair(pa, pb);
        ++found;
    }
    void Process(const btDbvtNode* leaf) override { Process(leaf, proxy->leaf); }
};

}  // namespace

LayeredBroadphase::LayeredBroadphase(const LayerMatrix& layers, LayersOf layersOf)
    : layers_(layers), layersOf_(layersOf) {}

LayeredBroadphase::~LayeredBroadphase() = default;

void LayeredBroadphase::prediction(btScalar halves) {
    prediction_ = halves;
    for (Tree& t : trees_) t.boxes->m_prediction = halves;
}

void LayeredBroadphase::LayersChanged() {
    for (Tree& t : trees_) t.reach = layers_.Reach(t.layers);
}

int LayeredBroadphase::TreeFor(std::uint32_t layers) {
    for (std::size_t i = 0; i < trees_.size(); ++i)
        if (trees_[i].layers == layers) return static_cast<int>(i);
    Tree& t = trees_.emplace_back();
    t.layers = layers;
    t.reach = layers_.Reach(layers);
    t.boxes = std::make_unique<btDbvtBroadphase>(&noPairs_);
    // The tree's own walks are left out: Collide walks the trees that meet.
    t.boxes->m_deferedcollide = true;
    t.boxes->m_prediction = prediction_;
    t.boxes->m_stageCurrent = stage_;
    return static_cast<int>(trees_.size() - 1);
}

LayeredBroadphase::Tree& LayeredBroadphase::TreeOf(const btBroadphaseProxy* proxy) {
    return trees_[ClientOf(proxy).getUserIndex2()];
}

// Fixed boxes first, then moving ones, as Bullet walks its two sets.
void LayeredBroadphase::Collide(const Tree& own, btDbvtProxy& proxy) {
    PairFinder finder(pairs_, newPairs_, &proxy);
    for (Tree& t : trees_) {
        btDbvt& fixed = t.boxes->m_sets[1];
        if ((own.reach & t.layers) && fixed.m_root) fixed.collideTTpersistentStack(fixed.m_root, proxy.leaf, finder);
    }
    for (Tree& t : trees_) {
        btDbvt& moving = t.boxes->m_sets[0];
        if ((own.reach & t.layers) && moving.m_root) moving.collideTTpersistentStack(moving.m_root, proxy.leaf, finder);
    }
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher* dispatcher) {
    const int index = TreeFor(layersOf_(userPtr));
    static_cast<btCollisionObject*>(userPtr)->setUserIndex2(index);
    const Tree& own = trees_[index];
    auto* proxy = static_cast<btDbvtProxy*>(own.boxes->createProxy(aabbMin, aabbMax, shapeType, userPtr,
                                                                    collisionFilterGroup, collisionFilterMask, dispatcher));
    proxy->m_uniqueId = ++gid_;
    // A new box meets the moving boxes first, then the fixed ones, as in Bullet's broadphase.
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    PairFinder finder(pairs_, newPairs_, proxy);
    for (int set : {0, 1})
        for (Tree& t : trees_)
            if (own.reach & t.layers) t.boxes->m_sets[set].collideTV(t.boxes->m_sets[set].m_root, box, finder);
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    TreeOf(proxy).boxes->destroyProxy(proxy, dispatcher);
    needCleanup_ = true;
}

// The tree moves the leaf (or leaves it where it is, while the box stays inside); a moved leaf
// is then walked against the trees that meet it.
void LayeredBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    Tree& own = TreeOf(proxy);
    btDbvtBroadphase& boxes = *own.boxes;
    boxes.m_needcleanup = false;
    boxes.setAabb(proxy, aabbMin, aabbMax, dispatcher);
    if (!boxes.m_needcleanup) return;
    needCleanup_ = true;
    Collide(own, *static_cast<btDbvtProxy*>(proxy));
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    for (Tree& t : trees_) t.boxes->rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    for (Tree& t : trees_) t.boxes->aabbTest(aabbMin, aabbMax, callback);
}

// Each tree optimises itself and moves the boxes that rested a whole step to its fixed set;
// then pairs whose boxes parted leave the cache.
void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    for (Tree& t : trees_) {
        btDbvtBroadphase& boxes = *t.boxes;
        const int next = (boxes.m_stageCurrent + 1) % btDbvtBroadphase::STAGECOUNT;
        if (boxes.m_stageRoots[next]) needCleanup_ = true;  // boxes move to the fixed set
        boxes.m_deferedcollide = false;
        boxes.collide(dispatcher);
        boxes.m_deferedcollide = true;
    }
    stage_ = (stage_ + 1) % btDbvtBroadphase::STAGECOUNT;
    CleanUp(dispatcher);
}

// As Bullet's broadphase: at least a share of the pairs, and as many as were found since the
// last time, looked at in turn round the pair array.
void LayeredBroadphase::CleanUp(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
    if (needCleanup_ && pairs.size() > 0) {
        int count = btMin(pairs.size(), btMax(newPairs_, (pairs.size() * kCleanupPercent) / 100));
        for (int i = 0; i < count; ++i) {
            btBroadphasePair& pair = pairs[(cleanupAt_ + i) % pairs.size()];
            auto* a = static_cast<btDbvtProxy*>(pair.m_pProxy0);
            auto* b = static_cast<btDbvtProxy*>(pair.m_pProxy1);
            if (Intersect(a->leaf->volume, b->leaf->volume)) continue;
            if (a->m_uniqueId > b->m_uniqueId) btSwap(a, b);
            pairs_.removeOverlappingPair(a, b, dispatcher);
            --count;
            --i;
        }
        cleanupAt_ = pairs.size() > 0 ? (cleanupAt_ + count) % pairs.size() : 0;
    }
    newPairs_ = 1;
    needCleanup_ = false;
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    bool any = false;
    aabbMin = aabbMax = btVector3(0, 0, 0);
    for (const Tree& t : trees_) {
        if (!t.boxes->m_sets[0].m_root && !t.boxes->m_sets[1].m_root) continue;
        btVector3 low, high;
        t.boxes->getBroadphaseAabb(low, high);
        if (any) {
            aabbMin.setMin(low);
            aabbMax.setMax(high);
        } else {
            aabbMin = low;
            aabbMax = high;
            any = true;
        }
    }
}

// With nothing left in any tree, the trees go and ids start again.
void LayeredBroadphase::resetPool(btDispatcher*) {
    for (const Tree& t : trees_)
        if (t.boxes->m_sets[0].m_leaves + t.boxes->m_sets[1].m_leaves > 0) return;
    trees_.clear();
    stage_ = 0;
    gid_ = 0;
    cleanupAt_ = 0;
}

}  // namespace engine::physics_detail
