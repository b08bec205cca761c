/*
 * Checks when a flower triggers its hit animation. A small animator controller is written to
 * temporary assets with an Idle state that the hit trigger leaves and a Hit state that returns by
 * itself. The test steps the scene in frames of 0.05 s and notes the time of each entry into Hit.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "game/runner/motions/FlowerAnimation.h"
#include "support/TempAssets.h"

namespace Duvevidi::Runner {
namespace {

TEST(FlowerAnimation, StrikesAfterItsStartDelayAndThenEveryFewSeconds) {
    testing_support::TempAssets assets;
    // At 0.5 s the clip is far shorter than the 3 s between hits, so the animator is back in Idle
    // before the next trigger.
    assets.Write("Anim/Snap", R"({"type": "AnimationClip", "length": 0.5})");
    assets.Write("Anim/Flower", R"({"type": "AnimatorController",
      "parameters": [{"name": "hit", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "transitions": [{"to": "Hit", "conditions": [{"parameter": "hit"}]}]},
        {"name": "Hit", "clip": {"asset": "Anim/Snap"}, "transitions": [{"to": "Idle", "hasExitTime": true}]}]}]})");
    engine::Scene scene;
    auto* go = scene.CreateGameObject("Flower");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Anim/Flower");
    auto* flower = go->AddComponent<FlowerAnimation>();
    flower->flowerAnimator = animator;
    flower->startTime = 1;
    flower->hitFrequency = 3;

    std::vector<float> strikes;
    bool wasHitting = false;
    float t = 0;
    while (t < 10.5f) {
        scene.Step(0.05f);
        t += 0.05f;
        bool hitting = animator->IsInState(0, "Hit");
        // Counts the change into Hit, not the frames spent there, so one strike gives one entry.
        if (hitting && !wasHitting) strikes.push_back(t);
        wasHitting = hitting;
    }
    ASSERT_EQ(strikes.size(), 3u);
    // The first strike comes a full interval after the delay: 1 + 3 = 4 s, then 7 and 10. The next
    // would be at 13 s, past the end of the loop.
    EXPECT_NEAR(strikes[0], 4.0f, 0.11f);
    EXPECT_NEAR(strikes[1], 7.0f, 0.11f);
    EXPECT_NEAR(strikes[2], 10.0f, 0.11f);
}

}  // namespace
}  // namespace Duvevidi::Runner
