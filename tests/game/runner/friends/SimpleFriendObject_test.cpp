/*
 * Checks how a single friend behaves, both idle on the road and as a member of the crowd: its
 * steering beside the runner, its contacts, and its look as it joins and is knocked out. Steering
 * is driven from the outside by queued finger events and world frames, so the input passes through
 * the runner before it reaches the friend. Contacts are made by moving bodies onto each other and
 * stepping the physics once by hand, which leaves the rest of the world still.
 */
#include "game/runner/friends/SimpleFriendObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/RunnerWorld.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/friends/FriendSkinManager.h"

namespace Duvevidi::Runner::Friends {
namespace {

using engine::Vec3;
using testing::RunnerWorld;

class SimpleFriendObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Init(1);
        world.player->StartRun(world.arena);
    }
    // Adds only the cluster's first friend, whose place differs from `at` by its offset within the
    // cluster.
    SimpleFriendObject* JoinAt(const Vec3& at) {
        auto* f = RunnerWorld::Friends(*world.Cluster("Buddies2", at))[0];
        world.crowd->AddFriend(f);
        return f;
    }
    // Drags the finger by `fraction` of the screen width over a few frames.
    void Drag(float fraction) {
        // The target is measured from the middle of a 1080 wide screen, not from the last finger
        // position. After a drag of 0.1 the finger is at 648, and one of -0.2 then ends at 324.
        const float x0 = 540, x1 = 540 + fraction * 1080;
        for (int i = 1; i <= 5; ++i) {
            world.scene.input().Queue({engine::PointerEvent::Type::Move, {x0 + (x1 - x0) * i / 5.0f, 400}});
            world.Frames(1);
        }
    }
    const engine::Material* Look(const SimpleFriendObject* f) const {
        return f->friendSkinManager->skins[0].renderer->sharedMaterial();
    }

    RunnerWorld world;
};

TEST_F(SimpleFriendObjectTest, ACrowdFriendKeepsItsSideOfTheRunnerWithinTheRoad) {
    SimpleFriendObject* f = JoinAt({-2.45f, 0, 3});  // its first friend stands at x = -2.9
    // The side-to-side distance at the moment of joining is what the friend must keep; the test
    // takes it before any steering.
    const float offset = f->body->position().x - world.player->transform()->position().x;
    const float sway = 0.1f * f->roadDeltaX;
    // Half of the 8 wide road less 0.36, which is 3.64: the furthest the friend's centre may go to
    // either side.
    EXPECT_NEAR(f->roadDeltaX, 8 * 0.5f - 0.36f, 1e-5f);
    // The finger has to be down before the moves count as a drag.
    world.PressFinger();
    world.Frames(1);
    for (float drag : {0.1f, -0.2f}) {
        Drag(drag);
        world.Seconds(2);
        const float runner = world.player->transform()->position().x;
        // The friend follows at its old distance until the left edge stops it. The sway of up to a
        // tenth of 3.64 comes on top, hence the tolerance below.
        const float wanted = std::max(runner + offset, -f->roadDeltaX);
        EXPECT_NEAR(f->body->position().x, wanted, sway + 0.05f) << "runner at " << runner;
        EXPECT_NEAR(f->body->velocity().z, world.run->GetRunningParams().speed, 1e-4f);
    }
    // Confirms that the second drag really asked for a place beyond the edge; otherwise the limit
    // would never have been tested.
    EXPECT_LT(world.player->transform()->position().x + offset, -f->roadDeltaX) << "the road edge held it";
    world.LiftFinger();
    world.Frames(1);
    // With the finger lifted the friend stops within one frame, forwards as well as sideways.
    EXPECT_EQ(f->body->velocity(), Vec3(0));
}

TEST_F(SimpleFriendObjectTest, FriendsOfOneKindSwayOutOfStep) {
    auto friends = RunnerWorld::Friends(*world.Cluster("Bots3", {0, 0, 20}));
    for (auto* f : friends) world.crowd->AddFriend(f);
    // Neighbours in joining order are compared, as equal starting angles would make them sway in
    // unison.
    EXPECT_NE(friends[0]->startAngle, friends[1]->startAngle);
    EXPECT_NE(friends[1]->startAngle, friends[2]->startAngle);
}

TEST_F(SimpleFriendObjectTest, OnlyAFriendOfAnotherClusterIsReported) {
    auto* own = world.Cluster("Buddies2", {0, 0, 20});
    auto ownFriends = RunnerWorld::Friends(*own);
    std::vector<FriendsGroup*> touched;
    ownFriends[0]->OnHitFriendsGroup.Add(
        [&touched](IFriendObject*, FriendsGroup* g, IFriendObject*, engine::Collider*) { touched.push_back(g); });
    // Puts the two bodies 0.3 apart so that they overlap, although both belong to the same
    // cluster.
    ownFriends[1]->transform()->position(ownFriends[0]->transform()->position() + Vec3(0.3f, 0, 0));
    engine::Physics::Simulate(testing::kFrame);
    EXPECT_TRUE(touched.empty()) << "its own cluster";

    auto* other = world.Cluster("Buddies2", {0, 0, 40});
    // Placed on the other side of the same friend. Only this one body is moved, so exactly one
    // contact with the foreign cluster can be reported.
    RunnerWorld::Friends(*other)[0]->transform()->position(ownFriends[0]->transform()->position() - Vec3(0.3f, 0, 0));
    engine::Physics::Simulate(testing::kFrame);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], other);
}

TEST_F(SimpleFriendObjectTest, AnIdleFriendTakesACoinEvenWithNobodyListening) {
    // This friend never joins the crowd and the test attaches no handler to it, so taking the coin
    // must not depend on either.
    auto* f = RunnerWorld::Friends(*world.Cluster("Buddies2", {0, 0, 20}))[0];
    auto* coin = world.scene.CreateGameObject("Coin");
    coin->transform()->position(f->GetCenterPosition());
    coin->AddComponent<engine::BoxCollider>()->isTrigger(true);
    engine::Ref<CoinManager> taken = coin->AddComponent<CoinManager>();
    engine::Physics::Simulate(testing::kFrame);
    // The reference is empty once the coin's component has been destroyed.
    EXPECT_FALSE(taken);
}

TEST_F(SimpleFriendObjectTest, IdleIsGreyTheCrowdColouredAndAKnockOutGreyUntilItsFallEnds) {
    SimpleFriendObject* f = JoinAt({0, 0, 20});
    const auto& skin = f->friendSkinManager->skins[0];
    EXPECT_EQ(Look(f), skin.normalMaterials[0].get());
    EXPECT_TRUE(f->addParticle->gameObject()->activeSelf());
    // The joining effect switches itself off within 0.6 seconds.
    world.Seconds(0.6f);
    EXPECT_FALSE(f->addParticle->gameObject()->activeSelf());

    // With false the friend turns grey at once but stays active for its fall: still there after
    // 0.5 seconds, gone by 1.5.
    f->DestroyFriendObject(false);
    EXPECT_EQ(Look(f), skin.grayMaterials[0].get());
    EXPECT_TRUE(f->removeParticle->gameObject()->activeSelf());
    world.Seconds(0.5f);
    EXPECT_TRUE(f->gameObject()->activeSelf()) << "visible while it falls";
    world.Seconds(1.0f);
    EXPECT_FALSE(f->gameObject()->activeSelf());

    auto* g = RunnerWorld::Friends(*world.Cluster("Buddies2", {0, 0, 30}))[0];
    EXPECT_EQ(Look(g), g->friendSkinManager->skins[0].grayMaterials[0].get()) << "idle friends are grey";
    // With true there is no fall, and the object is inactive as soon as the call returns.
    g->DestroyFriendObject(true);
    EXPECT_FALSE(g->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Duvevidi::Runner::Friends
