/*
 * Steps one cloud on a canvas across the left border and checks that it comes back on the right.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/scenery/CloudsAnimation.h"

namespace Plenko::Effects {
namespace {

TEST(CloudsAnimation, DriftsLeftAndWrapsPastTheBorderAtTheSameHeight) {
    engine::Scene scene;
    scene.input().SetScreenSize(1080, 1920);
    auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    auto* cloud = scene.CreateGameObject("Cloud", canvas->transform())->AddComponent<engine::RectTransform>();
    cloud->anchoredPosition({-1490, 640});
    auto* clouds = scene.CreateGameObject("Clouds")->AddComponent<CloudsAnimation>();
    clouds->topClouds = {cloud};
    // Equal limits leave one possible speed, so the positions can be predicted.
    clouds->speedMin = clouds->speedMax = 100;

    scene.Step(0.05f);  // 5 units along: −1495
    EXPECT_NEAR(cloud->anchoredPosition().x, -1495, 1e-3f);
    // Another 10 units would make −1505. The cloud lands on 1500 itself, and the 5 units beyond
    // the border are not carried over.
    scene.Step(0.1f);  // past −1500: back at the other side
    EXPECT_NEAR(cloud->anchoredPosition().x, 1500, 1e-3f);
    EXPECT_NEAR(cloud->anchoredPosition().y, 640, 1e-3f);
    ASSERT_EQ(clouds->speedArray.size(), 1u);
}

}  // namespace
}  // namespace Plenko::Effects
