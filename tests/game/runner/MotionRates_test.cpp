// The obstacles' motions keep game time: at 60 and at 120 frames a second they turn back, rest
// and switch at the same moments, give or take the frame in which a check or a rest ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/scenery/CloudsAnimation.h"
#include "game/runner/motions/FireCycleAnimation.h"
#include "game/runner/motions/Rotator.h"
#include "game/runner/motions/SawAnimation.h"
#include "game/runner/motions/SwingAnimation.h"
#include "MotionParts.h"

namespace Duvevidi::Runner {
namespace {

constexpr float k60 = 1.0f / 60;
constexpr float k120 = 1.0f / 120;

// Builds a motion in the scene and returns what to watch: a value that changes at its events.
using Probe = std::function<int()>;
using Build = std::function<Probe(engine::Scene&)>;

using testing::Node;

Probe Saw(engine::Scene& scene) {
    auto* saw = scene.CreateGameObject("Saw")->AddComponent<SawAnimation>();
    saw->slider = Node(scene, "Blade", {0, 0, 0});
    saw->left = Node(scene, "Left", {-2, 0, 0});
    saw->right = Node(scene, "Right", {2, 0, 0});
    saw->moveSpeed = 0.5f;
    return [saw] { return saw->direction > 0 ? 1 : 0; };
}

Probe Swing(engine::Scene& scene) {
    auto* swing = scene.CreateGameObject("Swing")->AddComponent<SwingAnimation>();
    swing->swing = Node(scene, "Pendulum", {0, 4, 0});
    swing->left = Node(scene, "Left", {0, 0, 0}, {0, -50, 0});
    swing->right = Node(scene, "Right", {0, 0, 0}, {0, 50, 0});
    swing->plane = Node(scene, "Plane", {0, 0, 0}, {-90, 0, 0});
    swing->rotateSpeed = 0.25f;
    return [swing] { return swing->direction > 0 ? 1 : 0; };
}

Probe Stomp(engine::Scene& scene) {
    auto* stomp = testing::MakeStomp(scene);
    return [stomp] { return stomp->isStoped ? 1 : 0; };
}

// Without flames: off for the idle time (2.5 s), on for the fire time (1 s).
Probe FlameJet(engine::Scene& scene) {
    auto* go = scene.CreateGameObject("FlameThrower");
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->isTrigger(true);
    go->AddComponent<FlameThrowerAnimation>()->hitCollider = collider;
    return [collider] { return collider->enabled() ? 1 : 0; };
}

// A cloud at 100 units a second between borders at ±100 wraps every 2 s.
Probe Cloud(engine::Scene& scene) {
    scene.input().SetScreenSize(1080, 1920);
    auto* canvas = scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    auto* cloud = scene.CreateGameObject("Cloud", canvas->transform())->AddComponent<engine::RectTransform>();
    cloud->anchoredPosition({50, 0});
    auto* clouds = scene.CreateGameObject("Clouds")->AddComponent<Plenko::Effects::CloudsAnimation>();
    clouds->topClouds = {cloud};
    clouds->speedMin = clouds->speedMax = 100;
    clouds->cloudBorder = 100;
    auto wraps = std::make_shared<int>(0);
    auto lastX = std::make_shared<float>(50);
    return [cloud, wraps, lastX] {
        if (cloud->anchoredPosition().x > *lastX) ++*wraps;
        *lastX = cloud->anchoredPosition().x;
        return *wraps;
    };
}

// Game-time moments at which the probe's value changed, from one seed.
std::vector<float> Events(const Build& build, float dt, float seconds) {
    engine::Random::Seed(11);
    engine::Scene scene;
    Probe probe = build(scene);
    std::vector<float> at;
    scene.Step(dt);  // the start draws the phase and direction
    int last = probe();
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 2; i <= frames; ++i) {
        scene.Step(dt);
        const int now = probe();
        if (now != last) at.push_back(static_cast<float>(i) * dt);
        last = now;
    }
    return at;
}

struct RateCase {
    const char* name;
    Build build;
    float period;     // game seconds of one whole cycle
    int eventsPerPeriod;
    int framesLate;   // how many 1/60 s frames a cycle may run over (ends reached, rests counted)
};

class MotionRatesTest : public ::testing::TestWithParam<RateCase> {};

INSTANTIATE_TEST_SUITE_P(Motions, MotionRatesTest,
                         ::testing::Values(RateCase{"Saw", Saw, 4, 2, 2}, RateCase{"Swing", Swing, 8, 2, 2},
                                           RateCase{"Stomp", Stomp, 2 + 0.4f + 2.0f / 3 + 0.6f, 4, 4},
                                           RateCase{"FlameJet", FlameJet, 3.5f, 2, 2},
                                           RateCase{"Cloud", Cloud, 2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MotionRatesTest, KeepsItsPeriodAtSixtyAndAtOneHundredTwentyFramesASecond) {
    const RateCase& c = GetParam();
    const float seconds = 3 * c.period + 1;
    for (float dt : {k60, k120}) {
        const std::vector<float> at = Events(c.build, dt, seconds);
        const auto n = static_cast<std::size_t>(c.eventsPerPeriod);
        ASSERT_GE(at.size(), 2 * n + 1) << "frames of " << dt;
        for (std::size_t k = 0; k + n < at.size(); ++k)
            EXPECT_NEAR(at[k + n] - at[k], c.period, c.framesLate * k60 + 1e-3f)
                << "cycle from event " << k << ", frames of " << dt;
    }
}

// The same seed starts the rotor the same way at both rates.
engine::Quat SpinFor(float dt, float seconds) {
    engine::Random::Seed(5);
    engine::Scene scene;
    auto* go = scene.CreateGameObject("Rotor");
    auto* rotator = go->AddComponent<Rotator>();
    rotator->rotator = go->transform();
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) scene.Step(dt);
    return go->transform()->rotation();
}

TEST(RotatorRate, TurnsTheSameAnglePerSecondAtEitherRateAndSevenDegreesPerSixtiethExactly) {
    const engine::Quat at60 = SpinFor(k60, 0.25f);
    EXPECT_LT(engine::math::Angle(at60, SpinFor(k120, 0.25f)), 0.05f);
    EXPECT_NEAR(engine::math::Angle(at60, engine::Quat(1, 0, 0, 0)), 105, 0.05f) << "7 degrees × 15 frames";

    // One 60 Hz frame is the old per-frame turn to the bit: replays recorded at 1/60 s stay as they were.
    engine::Random::Seed(5);
    engine::Scene scene;
    auto* go = scene.CreateGameObject("Rotor");
    auto* reference = scene.CreateGameObject("Reference");
    auto* rotator = go->AddComponent<Rotator>();
    rotator->rotator = go->transform();
    scene.Step(k60);
    reference->transform()->Rotate(engine::math::kUp * (rotator->speed * 7), engine::Space::World);
    EXPECT_EQ(go->transform()->rotation(), reference->transform()->rotation());
}

}  // namespace
}  // namespace Duvevidi::Runner
