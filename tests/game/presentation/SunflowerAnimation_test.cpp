/*
 * Checks that SunflowerAnimation starts its clip after a delay of at most one clip length, and
 * that three flowers sharing a clip do not all start together. The scene is stepped and the time
 * at which each flower is first seen playing is noted.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/presentation/scenery/SunflowerAnimation.h"

namespace Plenko::Effects {
namespace {

TEST(SunflowerAnimation, StartsItsSwayWithinOneClipLength) {
    engine::AnimationClip sway;
    sway.length = 2;
    sway.loop = true;
    engine::Random::Seed(7);
    engine::Scene scene;
    std::vector<float> starts;
    for (int flowers = 0; flowers < 3; ++flowers) {
        auto* go = scene.CreateGameObject("Sunflower");
        auto* animation = go->AddComponent<engine::LegacyAnimation>();
        // Automatic play is off, so a start can be credited to the component under test.
        animation->playAutomatically = false;
        animation->clip = &sway;
        go->AddComponent<SunflowerAnimation>()->sunflowerAnimation = animation;
    }
    auto flowers = scene.FindObjectsOfType<engine::LegacyAnimation>();
    // The value -1 means not started, and a flower that never plays keeps it and fails the lower
    // bound.
    starts.assign(flowers.size(), -1);
    float t = 0;
    // Sixty frames of 0.05 make three seconds, one more than the clip lasts.
    for (int frame = 0; frame < 60; ++frame) {
        scene.Step(0.05f);
        t += 0.05f;
        for (std::size_t i = 0; i < flowers.size(); ++i)
            if (starts[i] < 0 && flowers[i]->isPlaying()) starts[i] = t;
    }
    for (float start : starts) {
        EXPECT_GE(start, 0.0f) << "every flower sways";
        EXPECT_LE(start, 2.0f + 0.1f);
    }
    EXPECT_FALSE(starts[0] == starts[1] && starts[1] == starts[2]) << "out of step";
}

}  // namespace
}  // namespace Plenko::Effects
