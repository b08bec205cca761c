/*
 * Sets up and drives a battle frame by frame for the tests built on it. SetUp fills the configs,
 * makes the camera, gets the battle from the virtual MakeBattle, finds the final road, connects
 * configs and listener, and adds the fighter last, because its place is taken from the battle. A
 * test then calls Begin, sends taps through Frame or DealLastPunch, waits with RunUntil and reads
 * the collected results. Derived fixtures can swap the surroundings by overriding MakeBattle.
 */
#pragma once
// A battle on the game's own battle template: the runner as a fighter with the game's animation
// driver and runner animator, a main camera, and a final road of one-unit places starting
// behind the door.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleConfig.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/battle/ZorvoBossManager.h"
#include "game/core/config/VibrateConfig.h"
#include "game/player/IPlayerManager.h"
#include "game/player/SimplePlayerAnimationManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace Duvevidi::Battle::testing {

// The runner as the battle uses it: stance and punches through the real animation driver; the
// rest of the runner takes no part in a battle.
class Fighter : public Player::IPlayerManager {
public:
    int destroyed = 0;
    Plenko::Effects::DropConfig* paint = nullptr;

    engine::Vec3 GetCenterPosition() const override { return transform()->position(); }
    Plenko::Effects::DropConfig* GetDropConfig() const override { return paint; }
    bool IsBoss() const override { return false; }
    void Continue() override {}
    void SetColor(std::shared_ptr<StoreData>, const Store::StoreConfig*) override {}
    void SetNextSkin(const Store::StoreConfig*) override {}
    void Convert(float) override {}
    void FriendHitObstacle(IFriendObject*, IObstacle*, engine::Collider*) override {}
    // Ends at once without waiting for a frame, so a caller that waits for it is not held up.
    engine::Routine HideAndEnableCollider() override { co_return; }
    void DestroyPlayer() override { ++destroyed; }
    // Reports back within the call, so the collecting phase takes no time and needs no friends in
    // the scene.
    void CollectFriends(Callback collected) override { collected(); }
    void Damage(int, IObstacle*, engine::Collider*, RunnerRestult) override {}
    void LostFriend(IFriendObject*) override {}
    void CollectFriend(IFriendObject*) override {}
    void OnCreateDrop(Plenko::Effects::WaterDrop*, Plenko::Effects::DropSplash*) override {}
};

class BattleTest : public ::testing::Test {
protected:
    // The frame length of every step, in real seconds; slow motion changes the game time that
    // passes in it, not this.
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        // The list of requests is shared by all tests in the process; without this VibrationsOf
        // would count those of earlier battles.
        engine::Vibrator::ClearRequests();
        config.lastForce = 2;
        config.forceFromFriends = 0.1f;
        config.playerPatams = {0.25f, 0.25f};
        config.bossParams = {0.15f, 1.0f};
        // Three different lengths, because VibrationsOf tells the kinds of vibration apart by
        // their milliseconds alone.
        vibrate.lightClicks = 20;
        vibrate.defaultClicks = 60;
        vibrate.strongClicks = 150;

        auto* camera = scene.CreateGameObject("Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->SetPositionAndRotation({7, 7, -10}, engine::math::LookRotation({-7, -5.5f, 5}));
        battle = MakeBattle();
        ASSERT_TRUE(battle);
        // Looked up only after MakeBattle, which is what brings the road into the scene, whichever
        // override runs. If this or the battle is missing, the fatal assertion keeps the test body
        // from running.
        finalRoad = scene.FindObjectOfType<Runner::FinalPlaceManager>();
        ASSERT_TRUE(finalRoad);
        // The battle points at the fixture's own configs, so a test may still change a value after
        // SetUp, as long as it does so before the battle reads it.
        battle->battleConfig = &config;
        battle->vibrateConfig = &vibrate;
        battle->OnResultChanged.Add([this](Player::IPlayerManager*, BattleRestult r) { results.push_back(r); });
        MakeFighter();
    }

    // The time scale is global. A test that ends in slow motion would otherwise slow down the next
    // one.
    void TearDown() override { engine::Time::timeScale(1); }

    // The battle template at the origin, over a road of its own.
    virtual ZorvoBattleManager* MakeBattle() {
        MakeRoad();
        auto* battleTemplate = engine::Resources::Load<engine::GameObject>("Battle/ZorvoBattle");
        // A template that does not load gives null, which SetUp turns into a failed assertion.
        return battleTemplate ? engine::Instantiate(battleTemplate)->GetComponent<ZorvoBattleManager>() : nullptr;
    }

    // The runner where the battle template has it stand.
    void MakeFighter() {
        auto* runner = scene.CreateGameObject("Runner");
        // Given in the battle's own space, so it also fits a battle that stands elsewhere inside
        // an arena.
        runner->transform()->position(battle->transform()->TransformPoint({0, 0, -5.8f}));
        fighter = runner->AddComponent<Fighter>();
        auto* driver = runner->AddComponent<Player::SimplePlayerAnimationManager>();
        fighter->animationManager = driver;
        auto* model = scene.CreateGameObject("Model", runner->transform());
        runnerAnimator = model->AddComponent<engine::Animator>();
        runnerAnimator->controller = engine::Resources::Load<engine::AnimatorController>("Player/Animations/RunnerController");
        fighter->SetAnimator(runnerAnimator);
    }

    // Places one unit long from z 2 on, each starting where its key says, over a road the thrown
    // boss can scrape.
    void MakeRoad() {
        auto* ground = scene.CreateGameObject("Ground");
        ground->tag("Road");
        // The box is 1 high around y -0.5, so its top is at 0; it is 120 long and reaches from z
        // -20 to 100.
        ground->transform()->position({0, -0.5f, 40});
        ground->AddComponent<engine::BoxCollider>()->size({8, 1, 120});

        auto* road = scene.CreateGameObject("FinalRoad");
        // The half turn makes the road's local -z point along world +z. A cube at local z -0.5
        // thus has its middle at world z 2.5 and covers 2 to 3, and its top is level with the
        // ground at y 0.
        road->transform()->SetPositionAndRotation({0, 0, 2}, engine::math::Euler({0, 180, 0}));
        auto* place = scene.CreateGameObject("Place", road->transform());
        auto* item = place->AddComponent<Runner::FinalPlaceItem>();
        auto* cube = scene.CreateGameObject("Cube", place->transform());
        cube->transform()->localPosition({0, -0.1f, -0.5f});
        cube->transform()->localScale({6, 0.2f, 1});
        cube->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(engine::PrimitiveType::Box);
        item->meshRenderer = cube->AddComponent<engine::MeshRenderer>();
        item->cube = cube->transform();
        item->text = scene.CreateGameObject("Label", place->transform())->AddComponent<engine::TextMesh>();
        auto* manager = scene.CreateGameObject("Manager")->AddComponent<Runner::FinalPlaceManager>();
        manager->finalPlaceItemPrefab = item;
        manager->material1 = &placeMaterial;
        manager->material2 = &placeMaterial;
        manager->material3 = &placeMaterial;
        manager->colors = {{1, 0, 0, 1}};
    }

    // Stands for the two reports the battle gets from a run, in this order: the runner has
    // arrived, then its friends are collected. Both carry the same run result.
    void Begin(int savedFriends = 0) {
        RunnerRestult run;
        run.sFriends = savedFriends;
        battle->OnPlayerFinished(fighter, run);
        battle->OnPlayerCollectedFriends(fighter, run);
    }

    void Frame(bool tap = false) {
        // Down and up are queued before the step, so the whole tap falls into one frame.
        if (tap) {
            scene.input().Queue({engine::PointerEvent::Type::Down, {500, 500}});
            scene.input().Queue({engine::PointerEvent::Type::Up, {500, 500}});
        }
        scene.Step(kDt);
    }

    // Punches at the cooldown until the last one has been dealt.
    void DealLastPunch() {
        // One tap and 15 idle frames make 16 frames, about 0.27 seconds between punches, just over
        // the 0.25 set in playerPatams. The loop has no time limit, so Begin must have been called
        // and the battle must be one that ends.
        while (!battle->isFinished) {
            Frame(true);
            for (int i = 0; i < 15; ++i) Frame();
        }
    }

    // Frames until `done` holds, at most `limit` seconds of real time.
    template <class Pred> bool RunUntil(Pred done, float limit = 30, bool tapEveryFrame = false) {
        // The condition is checked before each frame, so no frame runs if it holds already. The
        // check after the loop catches one that the last frame made true.
        for (float t = 0; t < limit; t += kDt) {
            if (done()) return true;
            Frame(tapEveryFrame);
        }
        return done();
    }

    int VibrationsOf(long ms) const {
        int n = 0;
        for (const auto& r : engine::Vibrator::Requests()) n += r.milliseconds == ms;
        return n;
    }

    engine::Scene scene;
    BattleConfig config;
    VibrateConfig vibrate;
    engine::Material placeMaterial;
    ZorvoBattleManager* battle = nullptr;
    Fighter* fighter = nullptr;
    engine::Animator* runnerAnimator = nullptr;
    Runner::FinalPlaceManager* finalRoad = nullptr;
    // One entry for each time the battle raised a result, the latest at the back.
    std::vector<BattleRestult> results;
};

}  // namespace Duvevidi::Battle::testing
