/*
 * Drives a runner along a road with simulated touches and checks steering, speed, pausing and
 * contacts. MakeRunner wires arena, body, capsule and config and starts the run; the pointer
 * helpers then queue one event and step the scene by one frame, so each touch also advances time.
 * Two managers are covered: SimpleRunManager runs without a touch, while DuvevIdiManager runs only
 * while the screen is held. Physics is stepped by the run itself, which is why pausing and
 * contacts are tested together with movement.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "game/runner/arena/SimpleArenaManager.h"
#include "game/runner/movement/DuvevIdiManager.h"
#include "game/runner/movement/SimpleRunManager.h"

namespace Duvevidi::Runner {
namespace {

constexpr float kDt = 0.02f;
// Drags are measured against this width, so 10 pixels are 1 % of it.
constexpr int kScreenWidth = 1000;

// Notes the triggers the runner enters.
class TriggerProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override { entered.push_back(other->name()); }
    std::vector<std::string> entered;
};

// A road 6 wide starting at z = 3, and a runner with a capsule of radius 0.5 on it.
class RunTest : public ::testing::Test {
protected:
    // Call once, at the start of a test, since At and the pointer helpers depend on what it sets.
    // The manager type is a template argument, so the same road and runner serve both kinds of
    // run.
    template <class Manager> Manager* MakeRunner() {
        scene.input().SetScreenSize(kScreenWidth, 2000);
        auto* arenaObject = scene.CreateGameObject("Arena");
        arena = arenaObject->AddComponent<SimpleArenaManager>();
        arena->road = scene.CreateGameObject("Road", arenaObject->transform())->transform();
        arena->road->localScale({6, 0.2f, 100});
        arena->startPivot = scene.CreateGameObject("Start", arenaObject->transform())->transform();
        // Starting at x = 1 instead of 0 shows that the sideways limits are taken around the start
        // and not around the world's origin.
        arena->startPivot->position({1, 0, 3});

        config.runSpeed = 10;
        auto* runner = scene.CreateGameObject("Runner");
        auto* body = runner->AddComponent<engine::Rigidbody>();
        auto* capsule = runner->AddComponent<engine::CapsuleCollider>();
        capsule->center({0, 1, 0});
        probe = runner->AddComponent<TriggerProbe>();
        // The runner stays inactive until the manager's fields are set, so nothing runs on
        // activation with an empty capsule, body or config.
        runner->SetActive(false);
        auto* manager = runner->AddComponent<Manager>();
        manager->capsule = capsule;
        manager->body = body;
        manager->runnerConfig = &config;
        runner->SetActive(true);
        // The player is handed to the arena before StartRun, which already works with that arena.
        arena->SetPlayer(runner->transform());
        manager->StartRun(arena);
        runManager = manager;
        return manager;
    }

    void Press(float x) { Pointer(engine::PointerEvent::Type::Down, x); }
    void Drag(float x) { Pointer(engine::PointerEvent::Type::Move, x); }
    void Release(float x) { Pointer(engine::PointerEvent::Type::Up, x); }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kDt);
    }
    // Queues the event and steps one frame, so the event is handled by the time this returns. A
    // held or dragged runner moves 10 × 0.02 = 0.2 along the road in that frame.
    void Pointer(engine::PointerEvent::Type type, float x) {
        scene.input().Queue({type, {x, 500}});
        scene.Step(kDt);
    }
    engine::Vec3 At() const { return runManager->transform()->position(); }

    engine::Scene scene;
    RunnerConfig config;
    SimpleArenaManager* arena = nullptr;
    RoadRunManager* runManager = nullptr;
    TriggerProbe* probe = nullptr;
};

TEST_F(RunTest, StaysWithinTheRoadLessItsRadius) {
    auto* run = MakeRunner<SimpleRunManager>();
    // Half the road's width of 6 less the capsule radius of 0.5.
    EXPECT_FLOAT_EQ(run->roadDeltaX, 2.5f);
    EXPECT_FALSE(engine::Physics::autoSimulation()) << "the run steps physics itself";
    EXPECT_TRUE(run->body->isKinematic());

    Press(500);
    float lowest = At().x, highest = At().x;
    // Some positions lie off the 1000 pixel screen, to push the drag far past both edges in turn.
    for (float x : {900.f, 1000.f, 100.f, -800.f, 300.f, 2000.f}) {
        Drag(x);
        lowest = std::min(lowest, At().x);
        highest = std::max(highest, At().x);
    }
    EXPECT_FLOAT_EQ(lowest, 1 - 2.5f);
    EXPECT_FLOAT_EQ(highest, 1 + 2.5f);
    // The last drag goes right by 1700 pixels, yet the value stops at 1, the right edge.
    EXPECT_EQ(run->deltaXNormilized, 1.0f);
}

TEST_F(RunTest, SmallDragsMoveSidewaysBeforeTheyCountAsATurn) {
    auto* run = MakeRunner<SimpleRunManager>();
    Press(500);
    Drag(510);  // 1 % of the screen width
    // A share of 0.01 of the width becomes 0.04, so a quarter of the screen covers the way from
    // middle to edge.
    EXPECT_NEAR(run->deltaXNormilized, 0.04f, 1e-6f);
    // The old value moves only when a drag counts as steering; a change of 0.04 is too small for
    // that, though the runner already shifts sideways.
    EXPECT_EQ(run->oldDeltaXNormilized, 0.0f);
    EXPECT_EQ(run->GetRunningParams().turn, 0.0f);
    EXPECT_NEAR(At().x, 1 + 2.5f * 0.04f, 1e-5f);

    Drag(520);  // 0.08 in all: now a step of steering
    // The two small drags add up, because the comparison is with the last value that counted and
    // not with the previous frame.
    EXPECT_NEAR(run->oldDeltaXNormilized, 0.08f, 1e-6f);
    // The turn is set to 1 and fades in the same frame: 1 − 0.02 × 10 = 0.8.
    EXPECT_NEAR(run->turn, 1.0f * (1 - kDt * 10), 1e-5f) << "a full turn, faded by one frame";
    EXPECT_EQ(run->GetRunningParams().speed, 10.0f);
}

struct DirectionCase {
    float forward;
    float expectedDz;
};

class RunDirectionTest : public RunTest, public ::testing::WithParamInterface<DirectionCase> {};

INSTANTIATE_TEST_SUITE_P(Directions, RunDirectionTest, ::testing::Values(DirectionCase{1, 10 * kDt}, DirectionCase{-1, -10 * kDt}));

TEST_P(RunDirectionTest, RunsAlongTheRoadAtTheConfiguredSpeed) {
    auto* run = MakeRunner<SimpleRunManager>();
    run->SetHitDirection(GetParam().forward, 0);
    float z = At().z;
    scene.Step(kDt);
    // One frame covers 10 × 0.02 = 0.2, forwards or backwards; the velocity below is the same
    // distance per second.
    EXPECT_NEAR(At().z - z, GetParam().expectedDz, 1e-5f);
    EXPECT_NEAR(run->GetVelocity().z, GetParam().expectedDz / kDt, 1e-3f);
}

TEST_F(RunTest, GameRunStopsAtOnceOnReleaseAndResumesFromThere) {
    auto* run = MakeRunner<DuvevIdiManager>();
    int pauses = 0;
    run->OnPauseRunning.Add([&](IRunManager* which) {
        EXPECT_EQ(which, run);
        ++pauses;
    });
    // A ball that only falls while physics is stepped.
    auto* ball = scene.CreateGameObject("Ball");
    // Far to the side of the road and high up, so it meets neither the runner nor the ground
    // during the test.
    ball->transform()->position({20, 50, 0});
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<engine::Rigidbody>();

    Hold(2);
    EXPECT_EQ(At(), engine::Vec3(1, 0, 3)) << "no run before the first touch";
    Press(500);
    Drag(700);
    Hold(10);
    // Taken before the release, so that even one more step of movement would show.
    const engine::Vec3 stoppedAt = At();
    EXPECT_GT(stoppedAt.z, 3.0f);
    Release(700);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(At(), stoppedAt) << "the release frame does not move";
    const float ballBefore = ball->transform()->position().y;
    Hold(20);
    EXPECT_EQ(At(), stoppedAt);
    // The event fires once per release, not on each paused frame.
    EXPECT_EQ(pauses, 1);
    // The 20 frames last 0.4 s, in which a body falls about 0.78 from rest at 9.81 m/s², and this
    // one is already falling.
    EXPECT_LT(ball->transform()->position().y, ballBefore - 0.5f) << "physics goes on while the runner stands";

    // Compared with the release at 700, this is 600 pixels to the left. Were it read as a drag,
    // the runner would swing to the left edge, so a press must only set a new starting point.
    Press(100);  // somewhere else: a new touch does not jump sideways
    EXPECT_NEAR(At().x, stoppedAt.x, 1e-6f);
    // Running resumes in the very frame of the press, hence one frame's distance.
    EXPECT_NEAR(At().z, stoppedAt.z + 10 * kDt, 1e-5f);
}

TEST_F(RunTest, ContactsHappenInTheHandSteppedPhysics) {
    MakeRunner<SimpleRunManager>();
    auto* gate = scene.CreateGameObject("Gate");
    gate->transform()->position({1, 1, 5});
    auto* trigger = gate->AddComponent<engine::BoxCollider>();
    trigger->isTrigger(true);
    // Spans z 4.9 to 5.1 across the road, so the runner cannot pass beside it.
    trigger->size({6, 2, 0.2f});
    // At z = 4 the capsule's front reaches 4.5, still short of the gate at 4.9.
    Hold(5);  // 3 → 4 along z
    EXPECT_TRUE(probe->entered.empty());
    Hold(10);
    // Ten more frames lead to z = 6, right through the gate. The exact list also demands that
    // entering is reported once and not on each frame of overlap.
    EXPECT_EQ(probe->entered, std::vector<std::string>{"Gate"});
}

}  // namespace
}  // namespace Duvevidi::Runner
