/*
 * Checks a turning object and the requested frame rate by stepping a small scene once.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/presentation/scenery/FrameRate.h"
#include "game/presentation/scenery/SimpleRotator.h"

namespace Plenko::Effects {
namespace {

TEST(SimpleRotator, TurnsAboutTheWorldVerticalPerSecond) {
    engine::Scene scene;
    auto* table = scene.CreateGameObject("Turntable");
    // The tilt sets the object's own vertical apart from the world's; otherwise both would give
    // the same turn.
    table->transform()->rotation(engine::math::Euler({30, 0, 0}));
    table->AddComponent<SimpleRotator>()->speed = 90;
    engine::Quat before = table->transform()->rotation();
    scene.Step(0.25f);
    // 90 degrees per second for 0.25 s is 22.5; multiplying from the left turns about the world
    // axis.
    engine::Quat expected = engine::math::AngleAxis(22.5f, {0, 1, 0}) * before;
    EXPECT_LT(engine::math::Angle(table->transform()->rotation(), expected), 0.01f);
}

TEST(FrameRate, AsksForSixtyFramesOnStart) {
    engine::Application::targetFrameRate(-1);
    engine::Scene scene;
    scene.CreateGameObject("Rate")->AddComponent<FrameRate>();
    scene.Step(0.02f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The setting is global and outlives the scene.
    engine::Application::targetFrameRate(-1);
}

}  // namespace
}  // namespace Plenko::Effects
