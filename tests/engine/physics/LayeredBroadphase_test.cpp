// The broadphase with a tree per set of layers never looks at a pair of layers that do not meet,
// and every pair of layers that do meet still makes contacts: a crowd that ignores itself and
// the road runs through obstacles and past a bystander standing on that road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/LayeredBroadphase.h"

namespace engine::physics_detail {
namespace {

constexpr int kDefault = 0, kRoad = 8, kObstacle = 9, kCrowd = 10;
constexpr float kBall = 0.4f;
const btVector3 kRoadHalf(5, 0.5f, 20), kPostHalf(0.3f, 0.5f, 0.3f);

// The layer is the object's user index in this fixture.
std::uint32_t LayerBitOf(const void* client) {
    return LayerBit(static_cast<const btCollisionObject*>(client)->getUserIndex());
}

int LayerOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
}

// The layer matrix as a pair filter, keeping every pair of layers it was asked about.
struct LayerFilter final : btOverlapFilterCallback {
    const LayerMatrix& layers;
    mutable std::vector<std::pair<int, int>> asked;
    explicit LayerFilter(const LayerMatrix& m) : layers(m) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        asked.emplace_back(LayerOf(a), LayerOf(b));
        return layers.Collide(LayerOf(a), LayerOf(b));
    }
};

using Pairs = std::set<std::pair<std::string, std::string>>;

std::pair<std::string, std::string> PairOf(const std::string& a, const std::string& b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

struct Thing {
    std::string name;
    int layer;
    bool ball;  // else an unturned box
    btVector3 at;
};

// How deep two things overlap (negative: apart): balls and unturned boxes only.
float Depth(const Thing& a, const Thing& b, const btVector3& halfA, const btVector3& halfB) {
    if (a.ball && b.ball) return 2 * kBall - (a.at - b.at).length();
    if (a.ball != b.ball) {
        const Thing& ball = a.ball ? a : b;
        const Thing& box = a.ball ? b : a;
        const btVector3& half = a.ball ? halfB : halfA;
        btVector3 nearest = ball.at;
        nearest.setMax(box.at - half);
        nearest.setMin(box.at + half);
        return kBall - (ball.at - nearest).length();
    }
    const btVector3 gap = (a.at - b.at).absolute() - (halfA + halfB);
    return -std::max({gap.x(), gap.y(), gap.z()});
}

// A collision world on the given broadphase with the fixture's things in it.
class World {
public:
    World(const LayerMatrix& layers, btBroadphaseInterface& broadphase)
        : filter_(layers), broadphase_(broadphase), world_(&dispatcher_, &broadphase_, &config_) {
        broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
        // The bystander's box is never set again, so the tree takes it to its set of fixed boxes.
        world_.setForceUpdateAllAabbs(false);
        Add({"road", kRoad, false, btVector3(0, -0.5f, 0)});
        Add({"bystander", kDefault, true, btVector3(1, 0.2f, 4)});
        objects_.back()->setActivationState(ISLAND_SLEEPING);
        for (int i = 0; i < 12; ++i) Add({"friend" + std::to_string(i), kCrowd, true, CrowdPlace(i, 0)});
        for (int i = 0; i < 3; ++i) Add({"obstacle" + std::to_string(i), kObstacle, false, ObstaclePlace(i, 0)});
    }
    ~World() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }

    // The crowd runs ahead in a tight pack; the obstacles sweep across its way.
    void Step(int step) {
        for (int i = 0; i < 12; ++i) Place(2 + i, CrowdPlace(i, step));
        for (int i = 0; i < 3; ++i) Place(14 + i, ObstaclePlace(i, step));
        world_.performDiscreteCollisionDetection();
    }

    // The pairs with contact points.
    Pairs Touched() {
        Pairs out;
        for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
            if (manifold->getNumContacts() > 0) out.insert(PairOf(NameOf(manifold->getBody0()), NameOf(manifold->getBody1())));
        }
        return out;
    }
    // The pairs of layers that meet whose shapes overlap by more than `depth`.
    Pairs Overlapping(const LayerMatrix& layers, float depth) const {
        Pairs out;
        for (std::size_t i = 0; i < things_.size(); ++i)
            for (std::size_t j = i + 1; j < things_.size(); ++j) {
                const Thing& a = things_[i];
                const Thing& b = things_[j];
                if (layers.Collide(a.layer, b.layer) && Depth(a, b, HalfOf(a), HalfOf(b)) > depth)
                    out.insert(PairOf(a.name, b.name));
            }
        return out;
    }
    const std::vector<std::pair<int, int>>& asked() const { return filter_.asked; }

private:
    static btVector3 CrowdPlace(int i, int step) {
        return btVector3(0.7f * static_cast<float>(i % 4) - 1, 0.3f, 0.7f * static_cast<float>(i / 4) + 0.05f * step);
    }
    static btVector3 ObstaclePlace(int i, int step) {
        return btVector3(-4 + 0.06f * static_cast<float>(step * (i + 1)), 0.45f, 3.0f * static_cast<float>(i) + 1);
    }
    static btVector3 HalfOf(const Thing& t) { return t.layer == kRoad ? kRoadHalf : kPostHalf; }

    void Add(const Thing& thing) {
        things_.push_back(thing);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(thing.ball ? static_cast<btCollisionShape*>(&ball_)
                                             : thing.layer == kRoad ? static_cast<btCollisionShape*>(&road_) : &post_);
        object->setUserIndex(thing.layer);
        object->setUserPointer(&things_.back().name);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), thing.at));
        world_.addCollisionObject(object.get());
        objects_.push_back(std::move(object));
    }
    void Place(std::size_t index, const btVector3& at) {
        things_[index].at = at;
        objects_[index]->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    }
    static std::string NameOf(const btCollisionObject* o) { return *static_cast<const std::string*>(o->getUserPointer()); }

    LayerFilter filter_;
    btBoxShape road_{kRoadHalf};
    btSphereShape ball_{kBall};
    btBoxShape post_{kPostHalf};
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btBroadphaseInterface& broadphase_;
    btCollisionWorld world_;
    std::deque<Thing> things_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

LayerMatrix Matrix() {
    LayerMatrix m;
    m.Ignore(kCrowd, kCrowd, true);
    m.Ignore(kCrowd, kRoad, true);
    return m;
}

std::string KindOf(const std::string& name) { return name.substr(0, name.find_first_of("0123456789")); }

TEST(LayeredBroadphase, NeverLooksAtIgnoredPairsAndEveryOtherPairMakesContacts) {
    const LayerMatrix layers = Matrix();
    btDbvtBroadphase bulletTree;
    LayeredBroadphase layeredTree(layers, &LayerBitOf);
    bulletTree.m_prediction = 1;
    layeredTree.prediction(1);
    World bullet(layers, bulletTree), layered(layers, layeredTree);

    Pairs kindsMet;
    for (int step = 0; step <= 160; ++step) {
        bullet.Step(step);
        layered.Step(step);
        const Pairs overlapping = layered.Overlapping(layers, 0.01f), touched = layered.Touched();
        for (const auto& pair : overlapping) {
            EXPECT_TRUE(touched.count(pair)) << pair.first << "-" << pair.second << " at step " << step;
            kindsMet.insert(PairOf(KindOf(pair.first), KindOf(pair.second)));
        }
    }
    // The fixture reaches every kind of pair that may meet...
    EXPECT_EQ(kindsMet, (Pairs{{"bystander", "friend"}, {"bystander", "obstacle"}, {"bystander", "road"},
                               {"friend", "obstacle"}, {"obstacle", "road"}}));
    // ...and Bullet's own tree was asked about ignored pairs, the layered one never.
    auto ignored = [&](const std::pair<int, int>& p) { return !layers.Collide(p.first, p.second); };
    EXPECT_TRUE(std::any_of(bullet.asked().begin(), bullet.asked().end(), ignored));
    EXPECT_TRUE(std::none_of(layered.asked().begin(), layered.asked().end(), ignored));
    EXPECT_FALSE(layered.asked().empty());
}

// A matrix changed at run time applies to the objects that come in after it.
TEST(LayeredBroadphase, AChangedMatrixAppliesToObjectsComingIn) {
    LayerMatrix layers = Matrix();
    LayeredBroadphase tree(layers, &LayerBitOf);
    {
        World world(layers, tree);
        world.Step(0);
        EXPECT_FALSE(world.Touched().count({"friend0", "road"}));
    }
    layers.Ignore(kCrowd, kRoad, false);
    tree.LayersChanged();
    World world(layers, tree);
    world.Step(0);
    EXPECT_TRUE(world.Touched().count({"friend0", "road"}));
    EXPECT_FALSE(world.Touched().count({"friend0", "friend1"}));
}

}  // namespace
}  // namespace engine::physics_detail
