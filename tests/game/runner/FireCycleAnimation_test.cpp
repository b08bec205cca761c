/*
 * Checks the timing of a flame thrower whose hit collider switches off and on in a cycle, with and
 * without flames that go out and light up one by one. Make builds a jet, Run steps the scene and
 * records each change of the collider together with the flames at that moment, and the tests
 * compare the gaps between those records. Times are measured in whole frames, so the comparisons
 * allow two frames of slack.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/runner/motions/FireCycleAnimation.h"

namespace Duvevidi::Runner {
namespace {

constexpr float kDt = 0.05f;

// When the collider switched, and what the flames showed at each switch.
struct Switch {
    // Seconds since the current Run began, not since the scene was made.
    float at;
    bool on;
    std::vector<bool> flames;
};

class FireCycleTest : public ::testing::Test {
protected:
    // Can be called again within a test: collider and jet then point at the new object, while the
    // earlier one stays in the scene.
    void Make(int flameCount) {
        auto* go = scene.CreateGameObject("FlameThrower");
        collider = go->AddComponent<engine::BoxCollider>();
        collider->isTrigger(true);
        jet = go->AddComponent<FlameThrowerAnimation>();
        jet->hitCollider = collider;
        jet->startTime = 0.5f;
        for (int i = 0; i < flameCount; ++i)
            jet->flames.push_back(scene.CreateGameObject("Flame", go->transform())->transform());
    }
    std::vector<bool> Flames() const {
        std::vector<bool> out;
        for (auto& f : jet->flames) out.push_back(f->gameObject()->activeSelf());
        return out;
    }
    std::vector<Switch> Run(float seconds) {
        std::vector<Switch> switches;
        // The starting state is the baseline, so a switch is recorded only on a change from it.
        bool on = collider->enabled();
        // The small allowance keeps the last frame from being lost to rounding in the summed t.
        for (float t = kDt; t <= seconds + 1e-4f; t += kDt) {
            scene.Step(kDt);
            if (collider->enabled() != on) {
                on = collider->enabled();
                switches.push_back({t, on, Flames()});
            }
        }
        return switches;
    }

    engine::Scene scene;
    engine::BoxCollider* collider = nullptr;
    FireCycleAnimation* jet = nullptr;
};

TEST_F(FireCycleTest, WithoutFlamesTheColliderIsOffForTheIdleTimeAndOnForTheFireTime) {
    Make(0);
    // Expected switches are at about 0.5 off, 3.0 on, 4.0 off and 6.5 on, so 8 s covers the four
    // that are read.
    auto switches = Run(8);
    ASSERT_GE(switches.size(), 4u);
    EXPECT_NEAR(switches[0].at, 0.5f, 2 * kDt);
    EXPECT_FALSE(switches[0].on);
    EXPECT_NEAR(switches[1].at - switches[0].at, 2.5f, 2 * kDt);
    EXPECT_TRUE(switches[1].on);
    EXPECT_NEAR(switches[2].at - switches[1].at, 1.0f, 2 * kDt);
    EXPECT_NEAR(switches[3].at - switches[2].at, 2.5f, 2 * kDt);
}

TEST_F(FireCycleTest, ThreeFlamesGoOutFirstToLastAndComeBackLastToFirst) {
    Make(3);
    // With three flames the switches fall near 0.5, 5.25, 8.5 and 13.25 s, all within 17 s.
    auto switches = Run(17);
    ASSERT_GE(switches.size(), 4u);
    // The collider goes off as the first flame goes out, and on as the last one is lit again.
    EXPECT_EQ(switches[0].flames, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(switches[1].flames, (std::vector<bool>{false, false, true}));
    // Three flames going out 0.75 s apart take 2.25 s, and the 2.5 s idle time follows: 4.75 s in
    // all.
    EXPECT_NEAR(switches[1].at - switches[0].at, 0.75f * 3 + 2.5f, 2 * kDt) << "off";
    EXPECT_NEAR(switches[2].at - switches[1].at, 0.75f * 3 + 1, 2 * kDt) << "on for 3.25 s";
    EXPECT_NEAR(switches[2].at - switches[0].at, 8, 2 * kDt) << "an 8 s cycle";

    // Halfway through the lighting: the last flame is back, the first not yet.
    Make(3);
    // The start delay and the off time end at 5.25 s, when the third flame lights; the second
    // follows at 6.0 s and the first is due at 6.75 s. Stopping at 6.1 s lands between the last
    // two.
    Run(0.5f + 4.75f + 0.75f + 0.1f);
    EXPECT_EQ(Flames(), (std::vector<bool>{false, true, true}));
}

}  // namespace
}  // namespace Duvevidi::Runner
