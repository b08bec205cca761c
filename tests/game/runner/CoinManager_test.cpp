/*
 * Checks how a particle burst is handed over when its coin is destroyed. The burst starts as a
 * child of the coin, which itself hangs below the road. DestroyCoin removes the coin at once and
 * leaves the burst playing, unparented at the same world position, until scene steps bring it to
 * its end and it is removed too.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/fog/FogEffectObject.h"

namespace Duvevidi::Runner {
namespace {

TEST(CoinManager, BurstOutlivesTheCoinAndIsClearedOnceItHasDied) {
    engine::Scene scene;
    auto* road = scene.CreateGameObject("Road");
    auto* coinObject = scene.CreateGameObject("Coin", road->transform());
    coinObject->transform()->position({1, 0.5f, 12});
    auto* burstObject = scene.CreateGameObject("Burst", coinObject->transform());
    auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
    burst->duration = 0.2f;
    burst->startLifetime = 0.3f;
    burst->bursts = {{0, 8}};
    // The coin is inactive while coinParticle is wired, so activation already finds the burst it
    // has to hide.
    coinObject->SetActive(false);
    engine::Ref<CoinManager> coin = coinObject->AddComponent<CoinManager>();
    coin->coinParticle = burst;
    coinObject->SetActive(true);

    EXPECT_FALSE(burstObject->activeSelf()) << "hidden until the coin is taken";
    EXPECT_NE(coinObject->GetComponent<FogEffectObject>(), nullptr);

    scene.Step(0.05f);
    coin->DestroyCoin();
    engine::Ref<engine::GameObject> burstRef = burstObject;
    EXPECT_FALSE(coin);
    EXPECT_TRUE(burstObject->activeInHierarchy());
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burstObject->transform()->parent(), nullptr);
    EXPECT_EQ(burstObject->transform()->position(), engine::Vec3(1, 0.5f, 12));

    int frames = 0;
    // A 0.2 s duration plus a 0.3 s lifetime ends near frame 10; the cap of 100 keeps an endless
    // burst from hanging the test.
    while (burst->isPlaying() && frames < 100) {
        scene.Step(0.05f);
        ++frames;
        ASSERT_TRUE(burstRef) << "gone while still playing, frame " << frames;
    }
    EXPECT_FALSE(burst->isPlaying());
    scene.Step(0.05f);
    EXPECT_FALSE(burstRef) << "cleared the frame after it stopped";
}

}  // namespace
}  // namespace Duvevidi::Runner
