#pragma once
// Bullet's dynamic AABB tree broadphase with a tree of its own for each set of layers found on
// the objects: a box that moved is tested only against the trees whose layers meet its own, so
// pairs the layer matrix drops (a crowd with itself and with the road) cost no tree walk, no
// overlap callback and no pair cache look-up. Each tree keeps Bullet's own ways (boxes reaching
// ahead, the resting set, incremental optimising); one pair cache holds the pairs of all trees
// and drops those whose boxes parted, as Bullet's broadphase does.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/bullet/LayerMatrix.h"

namespace engine::physics_detail {

class LayeredBroadphase final : public btBroadphaseInterface {
public:
    // The layer bits of a client object, read once when it enters. Clients are collision
    // objects; the broadphase keeps the number of an object's tree in its user index 2.
    using LayersOf = std::uint32_t (*)(const void* clientObject);

    LayeredBroadphase(const LayerMatrix& layers, LayersOf layersOf);
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    // How far a moving box reaches ahead, in halves of its size (btDbvtBroadphase::m_prediction).
    void prediction(btScalar halves);
    // The matrix changed: the trees that meet are worked out again. Pairs already found stay
    // until the objects go out and in again.
    void LayersChanged();

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;
    void printStats() override {}

private:
    struct Tree {
        std::uint32_t layers = 0;  // the layer bits of every object in it
        std::uint32_t reach = 0;   // the layers those meet
        std::unique_ptr<btDbvtBroadphase> boxes;
    };
    int TreeFor(std::uint32_t layers);
    Tree& TreeOf(const btBroadphaseProxy* proxy);
    void Collide(const Tree& own, btDbvtProxy& proxy);
    void CleanUp(btDispatcher* dispatcher);

    const LayerMatrix& layers_;
    LayersOf layersOf_;
    btHashedOverlappingPairCache pairs_;
    btNullPairCache noPairs_;  // the trees' own: every pair goes through pairs_
    std::vector<Tree> trees_;
    btScalar prediction_ = 0;
    int stage_ = 0;             // the trees' current stage, the same in all of them
    int gid_ = 0;               // proxy ids, unique across the trees: the pair cache keys on them
    int newPairs_ = 1;          // overlaps found since the last clean-up (Bullet's m_newpairs)
    int cleanupAt_ = 0;         // where the next clean-up starts in the pair array
    bool needCleanup_ = true;
};

}  // namespace engine::physics_detail
