/*
 * Checks which axis a Rotator turns its target about, how far it turns in a frame, and what Stop
 * does. The parameterized test runs once per row of the axis table and hangs a blade below a
 * holder below a tilted obstacle, so component, target and obstacle are three different objects.
 * The plain tests let the component turn its own object. Where an angle is checked, the expected
 * pose is built from the one read just before the step, so errors do not add up over frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/runner/motions/Rotator.h"
#include "game/runner/obstacles/SimpleObstacle.h"

namespace Duvevidi::Runner {
namespace {

struct SpinCase {
    const char* name;
    Direction mode;
    engine::Space space;
    engine::Vec3 expectedAxis;  // world axis of the spin, for an obstacle tilted 90° about x
};

class RotatorTest : public ::testing::TestWithParam<SpinCase> {};

// The tilted obstacle's up is the world's forward; its forward the world's down.
INSTANTIATE_TEST_SUITE_P(Axes, RotatorTest,
                         ::testing::Values(SpinCase{"UpInWorld", Direction::Up, engine::Space::World, {0, 0, 1}},
                                           SpinCase{"ForwardInWorld", Direction::Forward, engine::Space::World, {0, -1, 0}},
                                           SpinCase{"RightInWorld", Direction::Right, engine::Space::World, {1, 0, 0}},
                                           SpinCase{"UpInSelf", Direction::Up, engine::Space::Self, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RotatorTest, SpinsAboutTheObstaclesAxisBySevenDegreesPerSixtiethOfASecond) {
    engine::Scene scene;
    auto* obstacle = scene.CreateGameObject("obstacle");
    obstacle->AddComponent<SimpleObstacle>();
    obstacle->transform()->rotation(engine::math::Euler({90, 0, 0}));
    auto* holder = scene.CreateGameObject("holder", obstacle->transform());
    auto* blade = scene.CreateGameObject("blade", holder->transform());
    auto* rotator = holder->AddComponent<Rotator>();
    rotator->directionMode = GetParam().mode;
    rotator->space = GetParam().space;
    rotator->rotator = blade->transform();

    // Guards the axis table: its rows hold only if a 90° pitch takes up to +z, so another rotation
    // convention stops the test here.
    ASSERT_NEAR(glm::length(obstacle->transform()->up() - engine::Vec3(0, 0, 1)), 0, 1e-5f);
    for (float dt : {0.02f, 0.05f}) {
        engine::Quat before = blade->transform()->rotation();
        scene.Step(dt);
        // Multiplying on the left turns the blade about a world axis whatever its pose. The angle
        // is speed * 8.4 for 0.02 and speed * 21 for 0.05, so a spin that ignored the frame time
        // would fail.
        engine::Quat expected = engine::math::AngleAxis(rotator->speed * 7 * dt * 60, GetParam().expectedAxis) * before;
        EXPECT_LT(engine::math::Angle(blade->transform()->rotation(), expected), 0.01f) << "frame of " << dt;
    }
    EXPECT_EQ(rotator->parent.get(), obstacle->transform()) << "the obstacle, not the direct parent";
}

TEST(Rotator, StopLeavesTheSpinWhereItIs) {
    engine::Scene scene;
    auto* go = scene.CreateGameObject("rotor");
    auto* rotator = go->AddComponent<Rotator>();
    rotator->rotator = go->transform();
    scene.Step(0.02f);
    rotator->Stop();
    engine::Quat stopped = go->transform()->rotation();
    scene.Step(0.02f);
    EXPECT_EQ(go->transform()->rotation(), stopped);
    EXPECT_FALSE(rotator->enabled());
}

TEST(Rotator, WithoutObstacleOrParentSpinsAboutTheWorldAxis) {
    engine::Scene scene;
    auto* go = scene.CreateGameObject("rotor");
    // The roll takes the object's own up to -x, so a spin about that would miss the world y
    // expected below.
    go->transform()->rotation(engine::math::Euler({0, 0, 90}));
    auto* rotator = go->AddComponent<Rotator>();
    rotator->rotator = go->transform();
    engine::Quat before = go->transform()->rotation();
    scene.Step(0.02f);
    EXPECT_FALSE(rotator->parent);
    engine::Quat expected = engine::math::AngleAxis(rotator->speed * 7 * 0.02f * 60, {0, 1, 0}) * before;
    EXPECT_LT(engine::math::Angle(go->transform()->rotation(), expected), 0.01f);
}

}  // namespace
}  // namespace Duvevidi::Runner
