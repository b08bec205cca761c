/*
 * Drives a real run manager together with each kind of camera manager and checks the main camera
 * at the start, during the run, after a stop and after the finish. Follow connects them: it
 * prepares the camera, starts the run, starts the camera and then lets each running event move the
 * camera. The plain manager jumps to the end pivot on a stop, while the game's one stays put and
 * glides there on the finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/runner/arena/SimpleArenaManager.h"
#include "game/runner/camera/SimpleCameraManager.h"
#include "game/runner/camera/ZorvoCameraManager.h"
#include "game/runner/movement/SimpleRunManager.h"

namespace Duvevidi::Runner {
namespace {

constexpr float kDt = 0.02f;

// The pose is set in world space. The arena stands unscaled at the origin, so world and local
// values agree for its pivots.
engine::Transform* Pivot(engine::Scene& scene, engine::Transform* parent, engine::Vec3 at, engine::Vec3 euler) {
    auto* t = scene.CreateGameObject("Pivot", parent)->transform();
    t->SetPositionAndRotation(at, engine::math::Euler(euler));
    return t;
}

// A runner on an arena's road with the main camera, and one camera manager of each kind.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pointer positions are in these pixels, so the 100 pixel drag used below is a tenth of
        // the screen's width.
        scene.input().SetScreenSize(1000, 2000);
        camera = scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->tag("MainCamera");
        auto* arenaObject = scene.CreateGameObject("Arena");
        arena = arenaObject->AddComponent<SimpleArenaManager>();
        arena->road = Pivot(scene, arenaObject->transform(), {0, 0, 50}, {0, 0, 0});
        arena->road->localScale({6, 0.2f, 100});
        arena->startPivot = Pivot(scene, arenaObject->transform(), {0, 0, 0}, {0, 0, 0});
        arena->cameraStartPivot = Pivot(scene, arenaObject->transform(), {0, 7, -8}, {28, 0, 0});
        arena->cameraEndPivot = Pivot(scene, arenaObject->transform(), {7, 7, 60}, {20, -35, 0});

        config.runSpeed = 10;
        auto* runner = scene.CreateGameObject("Runner");
        // The runner stays inactive while its fields are filled, so that it does not start work
        // before its body, capsule and config are there.
        runner->SetActive(false);
        run = runner->AddComponent<SimpleRunManager>();
        run->body = runner->AddComponent<engine::Rigidbody>();
        run->capsule = runner->AddComponent<engine::CapsuleCollider>();
        run->runnerConfig = &config;
        runner->SetActive(true);
        // Puts the runner on the start pivot, from which the camera's offset is measured.
        arena->SetPlayer(runner->transform());
    }

    template <class Manager> Manager* Follow() {
        auto* manager = scene.CreateGameObject("Camera Manager")->AddComponent<Manager>();
        manager->Init(arena, run);
        run->StartRun(arena);
        manager->StartRun(arena, run);
        // Nothing else in the fixture forwards running events, so without this the camera would
        // stay at its start pivot.
        run->OnRunning.Add([this, manager](IRunManager* r) { manager->OnRunning(arena, r); });
        return manager;
    }
    bool AtPivot(const engine::Transform& pivot) const {
        const engine::Transform& t = *camera->transform();
        return glm::length(t.position() - pivot.position()) < 1e-3f && engine::math::Angle(t.rotation(), pivot.rotation()) < 0.05f;
    }

    engine::Scene scene;
    RunnerConfig config;
    engine::Camera* camera = nullptr;
    SimpleArenaManager* arena = nullptr;
    SimpleRunManager* run = nullptr;
};

TEST_F(CameraTest, FollowsTheRunnerForwardAndSideways) {
    auto* manager = Follow<ZorvoCameraManager>();
    EXPECT_TRUE(AtPivot(*arena->GetCameraStartPivor()));
    // The offset is runner minus camera: (0, 0, 0) - (0, 7, -8) = (0, -7, 8). The camera's place
    // is therefore the runner's position minus this offset.
    EXPECT_EQ(manager->deltaPosition, engine::Vec3(0, -7, 8));
    const engine::Quat turned = camera->transform()->rotation();

    scene.input().Queue({engine::PointerEvent::Type::Down, {500, 500}});
    // The press gets a step of its own, so the drag that follows has a starting point to be
    // measured from.
    scene.Step(kDt);
    scene.input().Queue({engine::PointerEvent::Type::Move, {600, 500}});
    for (int i = 0; i < 20; ++i) scene.Step(kDt);
    const engine::Vec3 runner = run->transform()->position();
    EXPECT_GT(runner.x, 0.5f);
    EXPECT_NEAR(glm::length(camera->transform()->position() - (runner - manager->deltaPosition)), 0, 1e-4f);
    // The camera follows by position alone and does not turn with the runner's sideways move.
    EXPECT_EQ(camera->transform()->rotation(), turned);
}

TEST_F(CameraTest, PlainCameraJumpsToTheEndWhenTheRunStops) {
    auto* manager = Follow<SimpleCameraManager>();
    for (int i = 0; i < 10; ++i) scene.Step(kDt);
    run->StopRun(arena);
    manager->StopRun(arena, run);
    EXPECT_TRUE(AtPivot(*arena->GetCameraEndPivot()));
    engine::LogCapture log;
    // The plain manager has no way to continue a run and says so with one error in the log.
    manager->Continue(arena, run, {1, 2, 3});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not implemented"), 1);
}

TEST_F(CameraTest, GameCameraStaysOnStopAndGlidesToTheEndOnFinish) {
    auto* manager = Follow<ZorvoCameraManager>();
    // A glide of one second makes the step counts below easy to read: 25 steps of 0.02 are half of
    // it.
    manager->animateTime = 1;
    for (int i = 0; i < 10; ++i) scene.Step(kDt);
    run->StopRun(arena);
    // Taken after the run has stopped but before the camera manager is told, so the comparison
    // covers the manager's own reaction.
    const engine::Vec3 stopped = camera->transform()->position();
    manager->StopRun(arena, run);
    EXPECT_EQ(camera->transform()->position(), stopped);

    manager->OnFinish(arena, run);
    for (int i = 0; i < 25; ++i) scene.Step(kDt);
    EXPECT_FALSE(AtPivot(*arena->GetCameraEndPivot())) << "on its way after half the time";
    // Brings the total to 55 steps or 1.1 seconds, just past the end of the glide.
    for (int i = 0; i < 30; ++i) scene.Step(kDt);
    EXPECT_NEAR(glm::length(camera->transform()->position() - arena->GetCameraEndPivot()->position()), 0, 1e-3f);
    EXPECT_LT(engine::math::Angle(camera->transform()->forward(), arena->GetCameraEndPivot()->forward()), 0.05f);

    // Continuing puts the camera at the given position at once and turns it back to the start
    // pivot's rotation, undoing the finish view.
    manager->Continue(arena, run, {1, 2, 3});
    EXPECT_EQ(camera->transform()->position(), engine::Vec3(1, 2, 3));
    EXPECT_LT(engine::math::Angle(camera->transform()->rotation(), arena->GetCameraStartPivor()->rotation()), 0.05f);
}

}  // namespace
}  // namespace Duvevidi::Runner
