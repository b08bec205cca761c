/*
 * Slides a box over a road and checks how often WaterDropCollisionManager bursts and on what
 * ground. The fixture builds road, box and sprayer, and Slide steps the scene while it gathers the
 * burst times. The two tests differ in the road's tag: with it drops appear, without it the time
 * is recorded but no drop is made.
 */
#include "game/presentation/drops/WaterDropCollisionManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/store/ColorsConfig.h"

namespace Plenko::Effects {
namespace {

constexpr float kDt = 0.02f;

// A box sliding on the road for two seconds, its drop sprayer set up as the boss sets it up.
class SlidingBurstsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* road = scene.CreateGameObject("Road");
        // The road is one unit thick with its centre at -0.5, so its top lies at height 0.
        road->transform()->localScale({40, 1, 40});
        road->transform()->position({0, -0.5f, 0});
        road->AddComponent<engine::BoxCollider>();
        // Left untagged here, since the tag is what the tests vary.
        roadTag = road;

        auto* box = scene.CreateGameObject("Body");
        // The box's lower face starts at -0.01, a little inside the road, so the two touch from
        // the outset.
        box->transform()->position({0, 0.49f, 0});
        box->AddComponent<engine::BoxCollider>();
        body = box->AddComponent<engine::Rigidbody>();
        sprayer = box->AddComponent<WaterDropCollisionManager>();
        colours.splashMasks.push_back(engine::Resources::Load<engine::Sprite>("Drops/Masks/Splash2"));
        sprayer->Setup(engine::Resources::Load<WaterDrop>("Drops/WaterDrop"),
                       engine::Resources::Load<DropSplash>("Drops/DropSplash"), &colours,
                       engine::Resources::Load<DropConfig>("Drops/Blue"), 0.5f);
    }

    // Distinct burst times while the box slides for `seconds`.
    std::set<float> Slide(float seconds) {
        std::set<float> checks;
        // Compares with the scene's total time, so the argument is an end time and a second call
        // with the same value would do nothing.
        while (scene.time().timeExact < seconds) {
            // The sideways speed is renewed before each step because friction would slow the box.
            // The vertical speed is kept, so gravity and contact still act.
            body->velocity({3, body->velocity().y, 0});
            scene.Step(kDt);
            // Zero is read as no collision yet. The same time is seen again over many frames, and
            // the set keeps it once.
            if (sprayer->collisionTime > 0) checks.insert(sprayer->collisionTime);
        }
        return checks;
    }

    engine::Scene scene;
    engine::GameObject* roadTag = nullptr;
    engine::Rigidbody* body = nullptr;
    WaterDropCollisionManager* sprayer = nullptr;
    Duvevidi::Store::ColorsConfig colours;
};

TEST_F(SlidingBurstsTest, ATwoSecondSlideOnTheRoadMakesAtMostFourBursts) {
    roadTag->tag("Road");
    const std::set<float> bursts = Slide(2.0f);
    EXPECT_GE(bursts.size(), 3u);
    EXPECT_LE(bursts.size(), 4u);
    // Starting from 0 demands that the first burst also comes more than half a second into the
    // run. Bursts at 0.52, 1.04 and 1.56 would pass, giving three.
    float last = 0;
    for (float t : bursts) {
        EXPECT_GT(t - last, 0.5f);
        last = t;
    }
    EXPECT_FALSE(scene.FindObjectsOfType<WaterDrop>().empty());
}

TEST_F(SlidingBurstsTest, OffTheRoadTheTimeIsKeptButNoDropIsMade) {
    const std::set<float> checks = Slide(2.0f);
    // Shows that contact was noticed, so the missing drops below are due to the tag and not to a
    // box that never touched the road.
    EXPECT_FALSE(checks.empty());
    EXPECT_TRUE(scene.FindObjectsOfType<WaterDrop>().empty());
}

}  // namespace
}  // namespace Plenko::Effects
