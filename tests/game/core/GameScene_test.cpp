// The game's own scene as a player meets it: the splash, level 1 with its runner panel, a finger
// on the start screen that sets the runner going, and the store opened from the start screen.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/friends/FriendsGroupManager.h"
#include "game/runner/friends/SimpleFriendObject.h"
#include "game/runner/obstacles/IObstacle.h"
#include "game/runner/level/SimpleLevelManager.h"
#include "game/tutorial/SimpleTutorialManager.h"
#include "game/ui/SimpleRunnerMainUI.h"
#include "game/ui/SimpleStoreMainUI.h"

namespace Duvevidi::testing {
namespace {

// Length of one simulated frame in seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Loads the real game scene on top of in-memory settings and drives it with queued pointer events
// and simulated time. A test calls Open first; game is null until then.
class GameScene : public ::testing::Test {
protected:
    // Resources, the random generator and the settings store are shared by the whole process, so
    // they are reset before the scene loads. The fixed seed makes runs repeatable, and the screen
    // size is what the pointer positions are laid out against.
    GameScene() {
        engine::Resources::Clear();
        engine::Random::Seed(1);
        engine::Prefs::Use(&prefs);
        scene.input().SetScreenSize(540, 960);
    }
    // The settings were installed by pointer and prefs is a member of this fixture, so the pointer
    // must be withdrawn before prefs is destroyed.
    ~GameScene() override { engine::Prefs::Use(nullptr); }

    // Loads the scene and waits out the splash.
    void Open() {
        ASSERT_TRUE(engine::LoadScene(scene, "Scenes/Game"));
        Seconds(2.0f);
        game = scene.FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
    }
    // Advances in single frames rather than one long step, so movement, physics and input run as
    // in play: 2 seconds are about 120 steps.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
    }
    // Gives the screen position of an element's centre. The layout is brought up to date first,
    // because a panel that was just made or moved may not have its final rectangle yet. An element
    // without a RectTransform fails the test and yields a zero position.
    engine::Vec2 Middle(const engine::Component& element) {
        scene.GetSubsystem<engine::UISystem>().UpdateLayout();
        const auto* rect = dynamic_cast<const engine::RectTransform*>(element.transform());
        EXPECT_NE(rect, nullptr) << element.name() << " is not on the screen";
        return rect ? rect->ScreenRect().center() : engine::Vec2{};
    }
    // A finger put down on `element` and kept there.
    void PressOn(const engine::Component& element) {
        // No Up event follows, so the finger counts as held for as long as the test goes on
        // stepping.
        scene.input().Queue({engine::PointerEvent::Type::Down, Middle(element)});
    }
    void Tap(const engine::Component& element) {
        // Worked out once for both events, so that press and release land on the same point. The
        // 0.2 seconds afterwards give the game some frames to act on them.
        const engine::Vec2 at = Middle(element);
        scene.input().Queue({engine::PointerEvent::Type::Down, at});
        scene.input().Queue({engine::PointerEvent::Type::Up, at});
        Seconds(0.2f);
    }
    // Looked up on each call instead of being kept, because the panel belongs to the current level
    // screen. The cast gives null when there is no panel or it is of another type.
    UI::SimpleRunnerMainUI* RunnerPanel() const {
        return dynamic_cast<UI::SimpleRunnerMainUI*>(game->container->mainUI->GetRunnerUI());
    }

    engine::MemorySettingsStore prefs;
    // Declared before scene and therefore destroyed after it, so it listens from before loading
    // until the scene is gone.
    engine::LogCapture log;
    engine::Scene scene;
    // Owned by the scene; found by Open.
    GameManager* game = nullptr;
};

TEST_F(GameScene, OpensLevelOneAndAFingerOnTheStartScreenSetsTheRunnerGoing) {
    Open();
    EXPECT_EQ(game->gameState, GameState::Runner);
    UI::SimpleRunnerMainUI* panel = RunnerPanel();
    ASSERT_NE(panel, nullptr) << "the runner panel is made for the level";
    ASSERT_NE(panel->GetRunnerTutorialHelper(), nullptr);
    EXPECT_NE(panel->GetRunnerTutorialHelper()->GetTutorialVideoButton(), nullptr);
    Runner::IRunnerManager& runner = *game->container->runnerManager;
    ASSERT_TRUE(runner.arenaManager);
    auto* level = runner.arenaManager->gameObject()->GetComponentInChildren<Runner::SimpleLevelManager>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name(), "Level_01");
    auto* tutorials = scene.FindObjectOfType<Plenko::Tutorials::SimpleTutorialManager>();
    ASSERT_NE(tutorials, nullptr) << "the first tutorial group is still to come";
    const engine::RectTransform& back = *tutorials->GetBack();
    EXPECT_TRUE(back.gameObject()->activeSelf()) << "the run tutorial of a first launch";
    // The button really changes parent while the tutorial is up: it hangs under the overlay, where
    // it can still be pressed, and must return to the start screen afterwards.
    EXPECT_EQ(panel->tapButton->transform()->parent(), &back) << "with the tap area lifted above it";
    EXPECT_EQ(back.parent(), game->container->mainUI->transform());
    // Later siblings are drawn on top, so the overlay has to be the last child.
    EXPECT_EQ(back.GetSiblingIndex(), back.parent()->childCount() - 1) << "the overlay is drawn above every screen";

    // Noted before the press; the runner must be more than 5 units further on after one second.
    const float startZ = runner.playerManager->transform()->position().z;
    PressOn(*panel->tapButton);
    Seconds(1.0f);
    EXPECT_FALSE(back.gameObject()->activeSelf());
    EXPECT_EQ(panel->tapButton->transform()->parent(), panel->startScene->transform()) << "the tap area is home again";
    EXPECT_FALSE(panel->startScene->activeSelf());
    EXPECT_GT(runner.playerManager->transform()->position().z, startZ + 5) << "the held finger runs the runner";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The crowd skips only what no crowd friend reacts to: the road it runs on and its own members.
TEST_F(GameScene, TheCrowdStillMeetsObstaclesCoinsAndClustersButNotTheRoadOrItself) {
    Open();
    Runner::IRunnerManager& runner = *game->container->runnerManager;
    // Read from the crowd itself, so the test follows the layer the game uses.
    const int crowd = runner.playerManager->GetComponentInChildren<Runner::Friends::FriendsGroupManager>()->crowdLayer;
    const engine::PhysicsWorld& physics = scene.GetSubsystem<engine::PhysicsWorld>();
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(crowd, crowd));
    int obstacles = 0, coins = 0, friends = 0, roads = 0;
    std::vector<engine::Collider*> colliders;
    runner.arenaManager->GetComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders) {
        const int layer = c->gameObject()->layer();
        // A collider may sit on a child of the object it belongs to, so the component is looked
        // for among the parents as well.
        const bool obstacle = c->GetComponentInParent<Runner::IObstacle>() != nullptr;
        const bool coin = c->GetComponentInParent<Runner::CoinManager>() != nullptr;
        const bool waiting = c->GetComponentInParent<Runner::Friends::SimpleFriendObject>() != nullptr;
        const bool wanted = obstacle || coin || waiting;
        // A bool adds 0 or 1 here.
        obstacles += obstacle;
        coins += coin;
        friends += waiting;
        // The road is recognised by its object name. A collider that is neither road nor one of
        // the three kinds is not checked.
        if (c->gameObject()->name() == "Road") {
            ++roads;
            EXPECT_TRUE(physics.GetIgnoreLayerCollision(crowd, layer));
        } else if (wanted) {
            EXPECT_FALSE(physics.GetIgnoreLayerCollision(crowd, layer)) << c->gameObject()->name();
        }
    }
    // The product is above zero only if all four counts are; otherwise the loop could pass without
    // having met one of the kinds.
    EXPECT_GT(obstacles * coins * friends * roads, 0) << "level 1 has each kind";
}

TEST_F(GameScene, TheStoreOpensFromTheStartScreenAndLeadsBackToTheLevel) {
    // Must be stored before Open, because the tutorial's progress is read as the game starts.
    // Without it the first-launch overlay would lie over the start screen.
    prefs.SetString("TutorialState", R"({"groupIndex":0,"tutorialIndices":[0]})");  // the run tutorial done
    Open();
    Tap(*RunnerPanel()->shopButton);
    EXPECT_EQ(game->gameState, GameState::Store);
    auto* store = dynamic_cast<UI::SimpleStoreMainUI*>(game->container->mainUI->GetStoreUI());
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->GetStoreTutorialHelper(), nullptr);
    EXPECT_NE(store->GetStoreTutorialHelper()->GetTutorialUnlockButton(), nullptr);
    EXPECT_FALSE(game->container->runnerManager->arenaManager) << "the level is left for the store";

    Tap(*store->backButton);
    EXPECT_EQ(game->gameState, GameState::Runner);
    // Asked for again because the panel seen before the store visit need not be the one shown now.
    ASSERT_NE(RunnerPanel(), nullptr);
    EXPECT_TRUE(game->container->runnerManager->arenaManager);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Duvevidi::testing
