/*
 * Plays whole runs in a small test world to check how the runner's crowd gains friends, loses them
 * and is gathered at the finish. The fixture starts a run and turns the player's events into an
 * ordered list of strings, so tests can compare both what happened and in which order. Friends
 * enter either by contact with a placed cluster or directly through the crowd's AddFriend, which
 * keeps a test free of unwanted collisions. The gathering tests build on the same fixture, stop
 * the run first and then measure how long the gathering takes until its callback.
 */
#include "game/runner/friends/FriendsGroupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerSkinManager.h"
#include "game/player/RunnerWorld.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/runner/obstacles/SimpleObstacle.h"

namespace Duvevidi::Runner::Friends {
namespace {

using engine::Vec3;
using testing::RunnerWorld;

class FriendsGroupManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Init(1);
        world.player->StartRun(world.arena);
        // The three handlers append to one shared list; joining friends during a test's setup also
        // logs "collect", so tests that check losses clear it first.
        world.player->OnCollectFriend.Add([this](Player::IPlayerManager*, IFriendObject*) { events.push_back("collect"); });
        world.player->OnLostFriend.Add([this](Player::IPlayerManager*, IFriendObject*) { events.push_back("lost"); });
        world.player->OnFriendHitObstacle.Add(
            [this](IFriendObject*, IObstacle*, engine::Collider*) { events.push_back("friend hit"); });
    }

    engine::GameObject* Obstacle(const Vec3& at) {
        auto* go = world.scene.CreateGameObject("Saw");
        go->transform()->position(at);
        // A trigger reports the overlap without pushing the runner or the friends aside.
        go->AddComponent<engine::BoxCollider>()->isTrigger(true);
        go->AddComponent<SimpleObstacle>();
        return go;
    }
    // Joins a cluster far down the road without touching it.
    std::vector<SimpleFriendObject*> JoinFarCluster(const char* name, float z) {
        auto friends = RunnerWorld::Friends(*world.Cluster(name, {0, 0, z}));
        for (auto* f : friends) world.crowd->AddFriend(f);
        return friends;
    }
    bool InCrowd(const IFriendObject* f) const {
        // Compares identity, not name or kind, since several members can be of the same kind.
        for (const auto& member : world.crowd->friendObjects)
            if (member.get() == f) return true;
        return false;
    }
    int Drops() const { return static_cast<int>(world.scene.FindObjectsOfType<Plenko::Effects::WaterDrop>().size()); }
    float RoadScale() const { return world.player->transform()->localScale().x; }

    RunnerWorld world;
    std::vector<std::string> events;
};

TEST_F(FriendsGroupManagerTest, TouchingOneFriendBringsTheWholeClusterWithAVibrationAndANumberEach) {
    auto* mixed = world.Cluster("Mixed4", {0, 0, 0.4f});
    world.Frames(1);
    const auto friends = RunnerWorld::Friends(*mixed);
    ASSERT_EQ(friends.size(), 4u);
    // Comparing the whole list also shows that nothing was lost or hit while the cluster joined.
    EXPECT_EQ(events, std::vector<std::string>(4, "collect"));
    ASSERT_EQ(world.Vibrations(), 4);
    for (const auto& request : engine::Vibrator::Requests()) EXPECT_EQ(request.milliseconds, 20);
    // The number is the place in the crowd and runs across kinds, which is why the second Buddy is
    // number 4.
    const char* names[] = {"Buddy_1", "Bot_2", "Chubby_3", "Buddy_4"};
    for (std::size_t i = 0; i < friends.size(); ++i) {
        EXPECT_EQ(friends[i]->gameObject()->name(), names[i]);
        EXPECT_TRUE(friends[i]->InGroup());
        EXPECT_EQ(world.crowd->friendObjects[i].get(), friends[i]) << "joining order is hierarchy order";
    }
    // The same members are also kept by kind: id 0 holds the two Buddies, id 1 the single Bot.
    EXPECT_EQ(world.crowd->friendsById.at(0).size(), 2u);
    EXPECT_EQ(world.crowd->friendsById.at(1).size(), 1u);

    // A crowd friend touching another cluster brings that one too; the numbers run on.
    auto* bots = world.Cluster("Bots3", {-0.9f, 0, 1.1f});
    // The runner's first four friends stay in place, so the three new ones continue at 5: Bot_5,
    // Bot_6 and Bot_7.
    world.Frames(2);
    const auto more = RunnerWorld::Friends(*bots);
    ASSERT_EQ(world.crowd->friendObjects.size(), 7u);
    for (std::size_t i = 0; i < more.size(); ++i)
        EXPECT_EQ(more[i]->gameObject()->name(), "Bot_" + std::to_string(5 + i));
}

TEST_F(FriendsGroupManagerTest, TheRunnerGrowsWithItsCrowdUpToTheRoadCap) {
    // Each friend adds 0.025 to the scale until 1.4. The crowd grows to 3, 8, 14, 16 and 22: 8
    // friends give 1 + 8 * 0.025 = 1.2, 16 reach the cap exactly, and 22 would give 1.55 without
    // it.
    const struct {
        const char* cluster;
        float scale;
    } rows[] = {{"Bots3", 1.075f}, {"Chubbies5", 1.2f}, {"Crowd6", 1.35f}, {"Buddies2", 1.4f}, {"Crowd6", 1.4f}};
    EXPECT_FLOAT_EQ(RoadScale(), 1.0f);
    float z = 20;
    for (const auto& row : rows) {
        JoinFarCluster(row.cluster, z += 10);
        // The scale does not jump to its new value, so each row waits for the growth to end before
        // measuring.
        world.Seconds(0.6f);
        EXPECT_NEAR(RoadScale(), row.scale, 1e-5f) << world.crowd->friendObjects.size() << " friends";
    }
    EXPECT_EQ(world.crowd->friendObjects.size(), 22u);
}

TEST_F(FriendsGroupManagerTest, TheRunnersOwnHitCostsOneRandomFriendAndKeepsTheObstacle) {
    const auto friends = JoinFarCluster("Bots3", 30);
    events.clear();
    // A Ref turns false once its object is destroyed, so the same variable later tells whether the
    // obstacle survived.
    engine::Ref<engine::GameObject> saw = Obstacle({0, 1, 0});
    world.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"lost"});
    EXPECT_EQ(world.crowd->friendObjects.size(), 2u);
    EXPECT_GE(Drops(), 2);
    EXPECT_LE(Drops(), 4);
    EXPECT_TRUE(saw);
    int knockedOut = 0;
    // The victim is random, so the missing members are counted instead of expecting a certain one.
    for (auto* f : friends) knockedOut += !InCrowd(f);
    EXPECT_EQ(knockedOut, 1);
}

TEST_F(FriendsGroupManagerTest, TheRunnersHitWithAnEmptyCrowdEndsTheRunAndRemovesTheObstacle) {
    int knockOuts = 0;
    world.player->OnDidnotRunToTheFinish.Add([&knockOuts](Player::IPlayerManager*) { ++knockOuts; });
    engine::Ref<engine::GameObject> saw = Obstacle({0, 1, 0});
    world.Frames(1);
    EXPECT_EQ(knockOuts, 1);
    EXPECT_FALSE(saw);
    // Two bursts add up here: the 2 to 4 drops of an ordinary hit and 30 to 59 more for the
    // knock-out, 32 to 63 in all.
    EXPECT_GE(Drops(), 2 + 30);
    EXPECT_LE(Drops(), 4 + 59);
    // The object carrying the runner's animator is switched off, so the runner's figure no longer
    // shows.
    EXPECT_FALSE(world.player->GetPlayerSkinManager()->GetAnimator()->gameObject()->activeSelf());
}

TEST_F(FriendsGroupManagerTest, AFriendsHitIsReportedBeforeItsLoss) {
    const auto friends = JoinFarCluster("Buddies2", 30);
    events.clear();
    Obstacle(friends[0]->GetCenterPosition());
    world.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"friend hit", "lost"}));
    ASSERT_EQ(world.crowd->friendObjects.size(), 1u);
    // The remaining friend moves up to index 0; the list keeps no gap for the lost one.
    EXPECT_EQ(world.crowd->friendObjects[0].get(), friends[1]);
    EXPECT_TRUE(friends[0]->InGroup()) << "a knocked-out friend can never join again";
    // The knocked-out friend still counts as grouped, so the crowd turns it away and keeps its
    // single member.
    world.crowd->AddFriend(friends[0]);
    EXPECT_EQ(world.crowd->friendObjects.size(), 1u);
}

class GatheringTest : public FriendsGroupManagerTest {
protected:
    // Stops the run and gathers; returns the seconds until `collected`.
    double Gather() {
        world.player->StopRun(world.arena, RunnerRestult{});
        const double start = world.scene.time().timeExact;
        // Negative means not collected yet. If the callback never comes, the loop gives up after
        // 10 seconds and the result is negative, which fails the lower bound in ExpectWaited.
        double collectedAt = -1;
        world.player->CollectFriends([&] { collectedAt = world.scene.time().timeExact; });
        while (collectedAt < 0 && world.scene.time().timeExact - start < 10) {
            world.scene.Step(testing::kFrame);
            // Samples the runner's place early in the gathering, while later waits are still
            // running; the last frame inside this window decides the result.
            if (world.scene.time().timeExact - start > 0.6 && world.scene.time().timeExact - start < 0.7)
                runnerAtEnd = glm::length(world.player->transform()->position() - world.arena->endPivot->position()) < 1e-4f;
        }
        return collectedAt - start;
    }
    std::string SkinName() const { return world.player->GetPlayerSkinManager()->gameObject()->name(); }
    // Each wait of the gathering ends in the first frame past it: up to a frame late each.
    static void ExpectWaited(double took, double waits) {
        EXPECT_GE(took, waits);
        EXPECT_LE(took, waits + 8 * testing::kFrame);
    }

    bool runnerAtEnd = false;
};

TEST_F(GatheringTest, AnEmptyCrowdStillTakesTheWholeGathering) {
    const double took = Gather();
    // The waits add up to 5.6 seconds and are spent even with nobody to gather.
    ExpectWaited(took, 0.1 + 0.25 + 1.25 + 0.5 + 2.5 + 1.0);
    EXPECT_TRUE(runnerAtEnd);
    EXPECT_EQ(SkinName(), "SprinterFighter");
    EXPECT_FLOAT_EQ(RoadScale(), 1.0f);
    // The flag stays set after the callback, which is what keeps the crowd closed from then on.
    EXPECT_TRUE(world.crowd->inCollect);
}

TEST_F(GatheringTest, TheCrowdPilesUpJumpsInAndTheFighterGrowsByItsSize) {
    const auto friends = JoinFarCluster("Mixed4", 3);
    world.Seconds(0.6f);
    Gather();
    for (auto* f : friends) EXPECT_FALSE(f->gameObject()->activeSelf()) << f->gameObject()->name();
    // Four friends give 1 + 4 * 0.1. On the road they had given only 1.1, and that growth is not
    // added on top, or the result would be 1.5.
    EXPECT_NEAR(RoadScale(), 1.4f, 1e-5f) << "0.1 per friend";
    world.crowd->AddFriend(RunnerWorld::Friends(*world.Cluster("Bots3", {0, 0, 40}))[0]);
    EXPECT_EQ(world.crowd->friendObjects.size(), 4u) << "the crowd no longer changes";
}

TEST_F(GatheringTest, ABossSkinResetsTheScaleAndEndsWithoutTheFinalWait) {
    // Sets the world up again with 5, whose gathering ends in the GoldBoss skin, where the 1 from
    // SetUp ends in SprinterFighter.
    world.Init(5);
    JoinFarCluster("Bots3", 30);
    world.Seconds(0.6f);
    // Makes sure there is a scale to reset; otherwise the final check for 1 would prove nothing.
    ASSERT_GT(RoadScale(), 1.0f);
    const double took = Gather();
    // The same waits as for the fighter without the last 1.0, so 4.6 seconds instead of 5.6.
    ExpectWaited(took, 0.1 + 0.25 + 1.25 + 0.5 + 2.5);
    EXPECT_EQ(SkinName(), "GoldBoss");
    EXPECT_EQ(world.player->transform()->localScale(), Vec3(1));
}

}  // namespace
}  // namespace Duvevidi::Runner::Friends
