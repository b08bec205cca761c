/*
 * Steps a scene by fixed 0.1 s frames and checks when a particle system plays, how many particles
 * it holds and when it stops. Make() builds a system with known times and FramesUntilStopped()
 * counts the steps to its end. Their figures fit together, so changing the duration, lifetime or
 * bursts in Make() shifts the counts the tests expect. Nothing is compared as pixels; the checks
 * read the system's own state.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

class ParticleTest : public ::testing::Test {
protected:
    ParticleSystem* Make(bool playOnAwake, bool active = true) {
        // Set up while inactive, as a template would be, so play-on-awake sees the fields.
        GameObject* go = scene.CreateGameObject("burst");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->duration = 0.5f;
        ps->startLifetime = 0.35f;
        // The two sizes let a count tell which bursts are alive: 8 for the first, 12 for both, 4
        // once the first has died.
        ps->bursts = {{0.0f, 8}, {0.2f, 4}};
        go->SetActive(active);
        return ps;
    }
    // Frames until the system stops playing, or -1 after `limit`.
    int FramesUntilStopped(const ParticleSystem& ps, int limit = 100) {
        // A round steps before it asks, so even a system that has already stopped yields 1, not 0.
        for (int i = 1; i <= limit; ++i) {
            scene.Step(kFrame);
            if (!ps.isPlaying()) return i;
        }
        return -1;
    }
    Scene scene;
};

TEST_F(ParticleTest, PlaysUntilEmissionEndedAndTheLastParticleDied) {
    ParticleSystem* ps = Make(false);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying()) << "playing from the call on";
    EXPECT_EQ(ps->particleCount(), 0) << "bursts fire as the system advances";
    scene.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 8);
    scene.Step(kFrame);
    scene.Step(kFrame);
    // At 0.3 s the first burst, 0.3 s old, is still within its 0.35 s life, so both count: 8 + 4.
    EXPECT_EQ(ps->particleCount(), 12) << "the second burst at 0.2 s";
    // Emission ends at 0.5 s; the second burst, born at 0.2 s, is older than 0.35 s at 0.6 s.
    EXPECT_EQ(FramesUntilStopped(*ps), 3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleTest, PlayOnAwakeStartsWheneverTheObjectBecomesActive) {
    ParticleSystem* hidden = Make(true, false);
    ParticleSystem* off = Make(false);
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_FALSE(off->isPlaying());
    scene.Step(kFrame);
    EXPECT_EQ(hidden->particleCount(), 0) << "an inactive system does not advance";
    hidden->gameObject()->SetActive(true);
    EXPECT_TRUE(hidden->isPlaying());
    hidden->Play();  // already playing: goes on unchanged
    scene.Step(kFrame);
    // Eight, not sixteen: the second Play() did not fire the first burst again.
    EXPECT_EQ(hidden->particleCount(), 8);
    hidden->gameObject()->SetActive(false);
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_EQ(hidden->particleCount(), 0);
    hidden->gameObject()->SetActive(true);
    EXPECT_TRUE(hidden->isPlaying()) << "plays again on each activation";
}

TEST_F(ParticleTest, StopEndsPlayingAndTimeScaleFreezesIt) {
    ParticleSystem* ps = Make(true);
    scene.Step(kFrame);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8) << "particles in flight live on after a plain stop";
    scene.Step(kFrame);
    // The time would now be 0.2 s, when the second burst was due; the first is only 0.2 s old and
    // still alive.
    EXPECT_EQ(ps->particleCount(), 8) << "no second burst after stop";
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    // Unscaled, ten frames would run for 1 s, well past the 0.6 s at which the system ends, so
    // still playing at time 0 shows that it is frozen.
    scene.time().timeScale = 0;
    for (int i = 0; i < 10; ++i) scene.Step(kFrame);
    EXPECT_EQ(ps->time(), 0.0f) << "advances by scaled frame time";
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, PlayReachesChildSystemsAndGravityPullsDown) {
    ParticleSystem* parent = Make(false);
    GameObject* child = scene.CreateGameObject("child", parent->transform());
    auto* inner = child->AddComponent<ParticleSystem>();
    inner->playOnAwake = false;
    inner->bursts = {{0.0f, 3}};
    // With no starting speed, the downward velocity checked below can come only from gravity.
    inner->startSpeed = 0;
    inner->gravityModifier = 1;
    parent->Play();
    EXPECT_TRUE(inner->isPlaying());
    scene.Step(kFrame);
    scene.Step(kFrame);
    // Fatal on a wrong count, since the lines below index the first particle.
    ASSERT_EQ(inner->particleCount(), 3);
    EXPECT_LT(inner->particles()[0].velocity.y, -0.5f);
    EXPECT_LT(inner->particles()[0].position.y, 0.0f);
}

TEST_F(ParticleTest, LoadsFromATemplateAndCopiesDrawWithARenderer) {
    testing_support::TempAssets assets;
    // The template is inactive, so it is the copy's activation that starts play. It lists no
    // renderer, yet the copy is expected to have one.
    assets.Write("Fx/Sparkle", R"({"active": false, "components": [{"type": "ParticleSystem", "duration": 0.2,
      "startLifetime": 0.1, "bursts": [{"time": 0, "count": 5}], "shape": "Sphere", "startColor": "#ffcc00"}]})");
    auto* original = Resources::Load<GameObject>("Fx/Sparkle");
    ASSERT_NE(original, nullptr);
    GameObject* copy = Instantiate(original);
    copy->SetActive(true);
    auto* ps = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_NE(copy->GetComponent<ParticleSystemRenderer>(), nullptr);
    EXPECT_EQ(ps->shape, ParticleShape::Sphere);
    EXPECT_TRUE(ps->isPlaying());
    scene.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(FramesUntilStopped(*ps), 1) << "emission and the particles' lives both end at 0.2 s";
}

}  // namespace
}  // namespace engine
