/*
 * Puts a ZorvoPlayerManager into a small runner world and checks the body it wears, the events it
 * raises and the effects that wear off with time. world.Init dresses the runner from the level
 * number and the indexes in world.store, so tests change those before calling it and read the
 * result from the objects under skinConteiner. Contact tests place a trigger collider by the
 * runner, advance physics with Touch and look at what the callbacks recorded. Several tests run a
 * frame after replacing a skin or destroying an object, before they look again.
 */
#include "game/player/ZorvoPlayerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/ItemAssetManager.h"
#include "game/player/PlayerSkinManager.h"
#include "game/player/SimplePlayerAnimationManager.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/runner/arena/IFinishManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/friends/FriendPhysics.h"
#include "game/runner/obstacles/SimpleObstacle.h"
#include "game/player/RunnerWorld.h"
#include "game/runner/movement/RoadRunManager.h"

namespace Duvevidi::Player {
namespace {

using engine::Vec3;
using testing::RunnerWorld;

// The shipped driver, remembering how each run ended.
class EndRecordingAnimation : public SimplePlayerAnimationManager {
public:
    std::vector<RunEndResult> ends;
    // The base version is not called, so the result is recorded and no end animation is started.
    void End(RunEndResult result) override { ends.push_back(result); }
};

class ZorvoPlayerManagerTest : public ::testing::Test {
protected:
    // Looked up anew on each call, because a change of skin replaces the object; a pointer kept
    // from before the change would refer to the old one.
    PlayerSkinManager* Skin() const { return world.player->skinConteiner->GetComponentInChildren<PlayerSkinManager>(); }
    std::string SkinName() const { return Skin() ? Skin()->gameObject()->name() : ""; }
    ItemAssetManager* WornItem() const { return Skin()->GetComponentInChildren<ItemAssetManager>(); }
    const engine::Material* MainMaterial() const { return Skin()->GetSkinRenderer()->sharedMaterial(); }
    const engine::Material* Colour(int index) const { return dynamic_cast<const engine::Material*>(world.colours.items[index].skinMaterial.get()); }

    // Something the runner touches, with a trigger collider of its own.
    engine::GameObject* Touchable(const char* name, const Vec3& at) {
        auto* go = world.scene.CreateGameObject(name);
        go->transform()->position(at);
        go->AddComponent<engine::BoxCollider>()->isTrigger(true);
        return go;
    }
    void Touch() { engine::Physics::Simulate(testing::kFrame); }

    RunnerWorld world;
};

// With five skins the index is level - 1 modulo 5, wrapped upwards for negatives: level 12 gives
// 11 mod 5 = 1, level 0 gives -1, which becomes 4, and level -3 gives -4, which becomes 1. The %
// operator alone would leave those two negative.
TEST_F(ZorvoPlayerManagerTest, TheSkinFollowsTheLevelNumber) {
    const struct {
        int level, index;
    } rows[] = {{1, 0}, {5, 4}, {6, 0}, {7, 1}, {12, 1}, {0, 4}, {-3, 1}};  // a level below 1 still names a skin
    for (const auto& row : rows) {
        // The same world is initialised again for each row, so this also covers replacing a skin;
        // the frame lets the old one go before the children are counted.
        world.Init(row.level);
        world.Frames(1);
        EXPECT_EQ(world.store->skinIndex, row.index) << "level " << row.level;
        EXPECT_EQ(SkinName(), RunnerWorld::kSkins[row.index]) << "level " << row.level;
        EXPECT_EQ(world.player->skinConteiner->childCount(), 1) << "the previous skin is gone";
    }
    ASSERT_TRUE(WornItem());
    EXPECT_EQ(WornItem()->GetId(), "Cap");
    EXPECT_EQ(WornItem()->transform()->parent()->gameObject()->name(), "HeadTop");
    EXPECT_EQ(MainMaterial(), Colour(2));
    EXPECT_FALSE(Skin()->physicsContent->gameObject()->activeSelf());
    // A driver left with the previous skin's animator would move an object that is gone.
    EXPECT_EQ(world.player->animationManager->GetComponent<SimplePlayerAnimationManager>()->animator.get(), Skin()->GetAnimator());
}

TEST_F(ZorvoPlayerManagerTest, ColourAndItemAreOptional) {
    // -1 stands for no item and has to be set before Init, which puts the item on.
    world.store->itemIndex = -1;
    world.Init(1);
    EXPECT_FALSE(WornItem());
    world.store->colorIndex = 5;
    world.player->SetColor(world.store, &world.catalogue);
    EXPECT_EQ(MainMaterial(), Colour(5));
    EXPECT_EQ(world.player->GetDropConfig(), world.colours.items[5].dropConfig.get());
}

TEST_F(ZorvoPlayerManagerTest, StoreIndexesPastTheirListsAreReportedAndLeaveTheLookAlone) {
    world.store->colorIndex = 99;
    world.store->itemIndex = 42;
    // The other two indexes are met during Init, while this one waits until SetNextSkin: level 5
    // wears the last regular skin, so the next one is a boss.
    world.store->bossIndex = 7;
    engine::LogCapture log;
    world.Init(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "colours has no entry 99"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "worn items has no entry 42"), 1);
    EXPECT_EQ(SkinName(), "Legend");
    EXPECT_FALSE(WornItem());
    // No colour was chosen, so there is no drop config either, and DestroyPlayer has to cope with
    // null.
    EXPECT_EQ(world.player->GetDropConfig(), nullptr);
    world.player->DestroyPlayer();  // drops without a colour stay as made
    EXPECT_FALSE(world.scene.FindObjectsOfType<Plenko::Effects::WaterDrop>().empty());

    world.player->SetNextSkin(&world.catalogue);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boss skins has no entry 7"), 1);
    EXPECT_TRUE(world.player->IsBoss());
}

// Level 3 wears index 2, so the next is index 3, worn in its fighter look. The item and colour
// chosen at Init carry over to the new body.
TEST_F(ZorvoPlayerManagerTest, NextSkinIsTheNextEntrysFighterLook) {
    world.Init(3);
    world.player->SetNextSkin(&world.catalogue);
    world.Frames(1);
    EXPECT_EQ(SkinName(), "ChampionFighter");
    EXPECT_EQ(world.store->skinIndex, 3);
    EXPECT_FALSE(world.player->IsBoss());
    EXPECT_TRUE(WornItem());
    EXPECT_EQ(MainMaterial(), Colour(2));
}

// A skin's file is read when it is first worn; one that cannot be read leaves the runner in the
// first look that can be worn, not without a body.
TEST_F(ZorvoPlayerManagerTest, ALookWhoseFileCannotBeReadGivesWayToTheFirstThatCan) {
    // Entry 1 loses its runner look and entry 2 its fighter look, so Init(2) and the following
    // SetNextSkin each hit one of them. The second error also shows that the fallback does not
    // move the index: counted from Rookie, the next entry would be 1, whose fighter look is
    // intact.
    world.skins.items[1].runnerSkinManager.Name("Player/Skins/Unreadable", "");
    world.skins.items[2].boxersSkinManager.Name("Player/Skins/UnreadableFighter", "");
    engine::LogCapture log;
    world.Init(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Player/Skins/Unreadable' cannot be loaded"), 1);
    EXPECT_EQ(SkinName(), "Rookie");
    EXPECT_EQ(world.player->animationManager->GetComponent<SimplePlayerAnimationManager>()->animator.get(), Skin()->GetAnimator());

    world.player->SetNextSkin(&world.catalogue);
    world.Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Player/Skins/UnreadableFighter' cannot be loaded"), 1);
    EXPECT_EQ(SkinName(), "RookieFighter");
    EXPECT_EQ(world.player->animationManager->GetComponent<SimplePlayerAnimationManager>()->animator.get(), Skin()->GetAnimator());
}

TEST_F(ZorvoPlayerManagerTest, PastTheLastRegularSkinTheRunnerWearsTheBossSkinInItsOwnLook) {
    world.Init(5);
    world.player->SetNextSkin(&world.catalogue);
    world.Frames(1);
    EXPECT_EQ(SkinName(), "GoldBoss");
    EXPECT_TRUE(world.player->IsBoss());
    EXPECT_TRUE(world.store->isBoss);
    // The regular index starts over at 0 while isBoss marks that the boss list is in use.
    EXPECT_EQ(world.store->skinIndex, 0);
    EXPECT_EQ(Skin()->GetComponentInChildren<ItemAssetManager>(true), nullptr);
    EXPECT_NE(MainMaterial(), Colour(2));
    EXPECT_EQ(world.player->animationManager->GetComponent<SimplePlayerAnimationManager>()->animator.get(), Skin()->GetAnimator());
}

TEST_F(ZorvoPlayerManagerTest, ARunEndsLostWithoutFriendsAndWonWithThem) {
    auto* recorder = world.player->gameObject()->AddComponent<EndRecordingAnimation>();
    // Set before Init, so that Init and the runs deal with the recorder from the start.
    world.player->animationManager = recorder;
    world.Init(1);
    for (int friends : {0, 3}) {
        world.player->StartRun(world.arena);
        RunnerRestult result;
        result.sFriends = friends;
        world.player->StopRun(world.arena, result);
    }
    ASSERT_EQ(recorder->ends.size(), 2u);
    EXPECT_EQ(recorder->ends[0].runEndType, RunEndType::Lose);
    EXPECT_EQ(recorder->ends[1].runEndType, RunEndType::Win);
    for (const RunEndResult& end : recorder->ends) {
        EXPECT_TRUE(end.danceIndex == 0 || end.danceIndex == 1);
        EXPECT_EQ(end.failIndex, 0);
    }
}

TEST_F(ZorvoPlayerManagerTest, TheFinishBeatsACoinOnTheSameCollider) {
    world.Init(1);
    int ends = 0, coins = 0;
    world.player->OnEndPath.Add([&ends](IPlayerManager*) { ++ends; });
    world.player->OnCollectCoin.Add([&coins](IPlayerManager*, Runner::CoinManager*) { ++coins; });

    auto* both = Touchable("FinishCoin", {0, 1, 0});
    both->AddComponent<Runner::ZorvoFinishManager>();
    // A Ref turns false once its object is destroyed, which is how the test tells a taken coin
    // from one left alone.
    engine::Ref<Runner::CoinManager> coinThere = both->AddComponent<Runner::CoinManager>();
    Touch();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(coins, 0);
    EXPECT_TRUE(coinThere);

    // The finish has to go first, or the next touch could end the path again instead of taking the
    // coin.
    engine::Destroy(both);
    engine::Ref<Runner::CoinManager> coin = Touchable("Coin", {0, 1, 0.2f})->AddComponent<Runner::CoinManager>();
    world.Frames(1);
    Touch();
    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(coin) << "taken";
}

TEST_F(ZorvoPlayerManagerTest, OnlyAFriendOfAClusterIsReported) {
    world.Init(1);
    std::vector<Runner::Friends::FriendsGroup*> groups;
    world.player->OnHitFriendsGroup.Add(
        [&groups](IPlayerManager*, Runner::Friends::FriendsGroup* g, Runner::Friends::IFriendObject*, engine::Collider*) {
            groups.push_back(g);
        });
    auto* loner = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Friends/Buddy"));
    // Within reach of the runner, so the silence comes from the missing group and not from
    // distance.
    loner->transform()->position({0, 0, 0.4f});
    Touch();
    EXPECT_TRUE(groups.empty()) << "a friend outside any cluster is scenery";

    engine::Destroy(loner);
    auto* cluster = world.Cluster("Buddies2", {0.45f, 0, 0.4f});
    world.Frames(1);
    Touch();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], cluster);
}

TEST_F(ZorvoPlayerManagerTest, AnObstacleIsReportedWithItsCollider) {
    world.Init(1);
    std::vector<engine::Collider*> hits;
    world.player->OnHitObstacle.Add(
        [&hits](IPlayerManager*, Runner::IObstacle*, engine::Collider* c) { hits.push_back(c); });
    auto* saw = Touchable("Saw", {0, 1, 0});
    saw->AddComponent<Runner::SimpleObstacle>();
    Touch();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], saw->GetComponent<engine::Collider>());
}

TEST_F(ZorvoPlayerManagerTest, AKnockOutStopsTheRunnerAndBreaksItUpInPaint) {
    world.Init(1);
    world.player->StartRun(world.arena);
    std::vector<std::string> order;
    // Notes the state at the moment of the call and then stops the run from inside the event, so
    // the manager has to allow StopRun while it is still raising it.
    world.player->OnDidnotRunToTheFinish.Add([&](IPlayerManager*) {
        order.push_back(std::string("raised: run ") + (world.run->enabled() ? "on" : "off") + ", stepping " +
                        (engine::Physics::autoSimulation() ? "on" : "off"));
        world.player->StopRun(world.arena, RunnerRestult{});
    });
    world.player->DidnotRunToTheFinish();
    // Run and automatic stepping are off before listeners hear of it; stepping is back on once the
    // call returns. One entry also means the event came once.
    EXPECT_EQ(order, std::vector<std::string>{"raised: run off, stepping off"});
    EXPECT_TRUE(engine::Physics::autoSimulation());
    EXPECT_FALSE(Skin()->GetAnimator()->gameObject()->activeSelf()) << "broken up";
    const auto drops = world.scene.FindObjectsOfType<Plenko::Effects::WaterDrop>();
    // The number of drops is not fixed, so a range is accepted: 30 to 59, both included.
    EXPECT_GE(drops.size(), 30u);
    EXPECT_LE(drops.size(), 59u);
    for (const auto* drop : drops) EXPECT_EQ(drop->dropConfig.get(), world.colours.items[2].dropConfig.get());

    // Continue restores the running state: movement on, automatic physics stepping off again and
    // the body visible.
    world.player->Continue();
    EXPECT_TRUE(world.run->enabled());
    EXPECT_FALSE(engine::Physics::autoSimulation());
    EXPECT_TRUE(Skin()->GetAnimator()->gameObject()->activeSelf());
    EXPECT_FALSE(Skin()->physicsContent->gameObject()->activeSelf());
}

TEST_F(ZorvoPlayerManagerTest, SteeringChangesOfAHundredthOrLessLeaveTheAnimationAlone) {
    world.Init(1);
    auto* animator = Skin()->GetAnimator();
    auto* roadRun = dynamic_cast<Runner::RoadRunManager*>(world.run);
    ASSERT_TRUE(roadRun);
    const float speed = roadRun->GetRunningParams().speed;
    // 0.01 lies on the limit and still counts as no change, so the animator stays at 1. With 0.5
    // it becomes the running speed over 7; a running speed of 14 would give 2.
    roadRun->turn = 0.01f;
    world.player->Running(world.run);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    roadRun->turn = 0.5f;
    world.player->Running(world.run);
    EXPECT_FLOAT_EQ(animator->speed, speed / 7);
}

TEST_F(ZorvoPlayerManagerTest, AHitReactionHidesTheColliderForASecond) {
    world.Init(1);
    auto* obstacle = Touchable("Hammer", {-1, 1, 0});
    world.player->Damage(1, nullptr, obstacle->GetComponent<engine::Collider>(), RunnerRestult{});
    EXPECT_FALSE(world.player->playerCollider->enabled());
    // 0.9 s is inside the second and 0.9 + 0.2 = 1.1 s is past it.
    world.Seconds(0.9f);
    EXPECT_FALSE(world.player->playerCollider->enabled());
    world.Seconds(0.2f);
    EXPECT_TRUE(world.player->playerCollider->enabled());

    // The routine by itself: it switches the collider off at once, before any frame has passed,
    // and on again after a second.
    world.player->StartRoutine(world.player->HideAndEnableCollider());
    EXPECT_FALSE(world.player->playerCollider->enabled());
    world.Seconds(1.05f);
    EXPECT_TRUE(world.player->playerCollider->enabled());
}

TEST_F(ZorvoPlayerManagerTest, ConvertShowsItsEffectForTheGivenTime) {
    world.Init(1);
    EXPECT_FALSE(world.player->convertParticle->gameObject()->activeSelf());
    // Checked on both sides of 0.5 s: at 0.45 s still shown, at 0.55 s hidden.
    world.player->Convert(0.5f);
    EXPECT_TRUE(world.player->convertParticle->gameObject()->activeSelf());
    world.Seconds(0.45f);
    EXPECT_TRUE(world.player->convertParticle->gameObject()->activeSelf());
    world.Seconds(0.1f);
    EXPECT_FALSE(world.player->convertParticle->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Duvevidi::Player
