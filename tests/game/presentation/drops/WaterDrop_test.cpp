/*
 * Follows water drops from burst to splash. CreateDrop makes and aims them and hands them to a
 * callback, Set gives a drop its look and splash template, and stepping the scene lets it land or
 * reach the end of its lifetime. The fixture loads the shipped drop, splash, config and mask, and
 * the tests that need ground add a road of their own.
 */
#include "game/presentation/drops/WaterDrop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/DropSplash.h"

namespace Plenko::Effects {
namespace {

using engine::Vec3;
namespace math = engine::math;

constexpr float kDt = 0.02f;

// The shipped drop and splash, a colour's drop look, and a road to land on.
class WaterDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        dropPrefab = engine::Resources::Load<WaterDrop>("Drops/WaterDrop");
        splashPrefab = engine::Resources::Load<DropSplash>("Drops/DropSplash");
        config = engine::Resources::Load<DropConfig>("Drops/Green");
        mask = engine::Resources::Load<engine::Sprite>("Drops/Masks/Splash1");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them.
        ASSERT_TRUE(dropPrefab && splashPrefab && config && mask);
    }

    engine::Transform* MakeRoad(float topY) {
        auto* road = scene.CreateGameObject("Road");
        road->tag("Road");
        // The road is one unit thick, so its centre goes half a unit below the wanted top.
        road->transform()->position({0, topY - 0.5f, 0});
        road->transform()->localScale({20, 1, 20});
        road->AddComponent<engine::BoxCollider>();
        return road->transform();
    }

    std::vector<WaterDrop*> Burst(int count, const Vec3& at) {
        std::vector<WaterDrop*> drops;
        // The callback fills a local vector by reference, so this relies on CreateDrop calling it
        // before it returns.
        WaterDrop::CreateDrop(count, at, dropPrefab, [&drops](WaterDrop* d) { drops.push_back(d); });
        return drops;
    }

    engine::Scene scene;
    WaterDrop* dropPrefab = nullptr;
    DropSplash* splashPrefab = nullptr;
    DropConfig* config = nullptr;
    engine::Sprite* mask = nullptr;
};

TEST_F(WaterDropTest, AThreeDropBurstFansOutByHeadingAndTilt) {
    const Vec3 at(1, 2, 3);
    const std::vector<WaterDrop*> drops = Burst(3, at);
    ASSERT_EQ(drops.size(), 3u);
    // The three columns belong to the factors 0, 0.5 and 1 of drops 0, 1 and 2.
    const float headings[] = {-179, 0.5f, 180};
    const float tilts[] = {30, 55, 80};
    const float backs[] = {0.3f, 0.4f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const float h = headings[i] * math::kDeg2Rad, t = tilts[i] * math::kDeg2Rad;
        // The forward direction after a turn by the heading and a downward tilt. A tilt of 30
        // degrees gives a height part of -0.5.
        const Vec3 expected(std::sin(h) * std::cos(t), -std::sin(t), std::cos(h) * std::cos(t));
        const engine::Transform* d = drops[i]->transform();
        EXPECT_LT(glm::length(d->forward() - expected), 1e-4f);
        EXPECT_LT(glm::length(d->right() - Vec3(std::cos(h), 0, -std::sin(h))), 1e-4f) << "tilted about its own right";
        // A drop starts behind the burst point along its own forward axis. Adding that distance
        // back leaves the random shift, which may be vertical only and at most 0.3 either way.
        const Vec3 offset = d->position() - at + expected * backs[i];
        EXPECT_NEAR(offset.x, 0, 1e-4f);
        EXPECT_NEAR(offset.z, 0, 1e-4f);
        EXPECT_LE(std::fabs(offset.y), 0.3f + 1e-4f);
        const Vec3 v = drops[i]->body->velocity();
        // Two opposite unit vectors add up to zero. As forward points downwards, the drops set off
        // upwards.
        EXPECT_LT(glm::length(glm::normalize(v) + expected), 1e-4f) << "flies along its backward axis";
        EXPECT_GE(glm::length(v), 2 - 1e-4f);
        EXPECT_LE(glm::length(v), 5 + 1e-4f);
    }
}

TEST_F(WaterDropTest, BurstsOfOneOrNoneAndWithoutACallback) {
    const std::vector<WaterDrop*> one = Burst(1, Vec3(0));
    ASSERT_EQ(one.size(), 1u);
    const float h = -179 * math::kDeg2Rad, t = 30 * math::kDeg2Rad;
    EXPECT_LT(glm::length(one[0]->transform()->forward() - Vec3(std::sin(h) * std::cos(t), -std::sin(t), std::cos(h) * std::cos(t))),
              1e-4f)
        << "a lone drop takes the factor 0";
    // A count of zero is valid and makes nothing.
    EXPECT_TRUE(Burst(0, Vec3(0)).empty());
    WaterDrop::CreateDrop(5, Vec3(0), dropPrefab, nullptr);
    // The one drop found is left from the first burst, so the five asked for without a callback
    // were never created.
    EXPECT_EQ(scene.FindObjectsOfType<WaterDrop>().size(), 1u) << "no drops without someone to take them";
}

TEST_F(WaterDropTest, SetGivesTheColoursMaterialAndAScaleFromItsRange) {
    WaterDrop* drop = Burst(1, Vec3(0))[0];
    drop->Set(config, mask, splashPrefab);
    EXPECT_EQ(drop->meshRenderer->sharedMaterial(), config->GetMaterial());
    const Vec3 s = drop->transform()->localScale();
    // The scale is random but equal on all three axes, so the drop keeps its shape.
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
    EXPECT_GE(s.x, config->min_dropScale);
    EXPECT_LE(s.x, config->max_dropScale);
}

// A null config must be accepted by Set. The splash template is still passed, so the missing
// config alone is what prevents a splash.
TEST_F(WaterDropTest, WithoutADropLookTheDropStaysAsMadeAndLeavesNoSplash) {
    MakeRoad(0);
    WaterDrop* drop = Burst(1, Vec3(0, 1.5f, 0))[0];
    const Vec3 scale = drop->transform()->localScale();
    drop->Set(nullptr, mask, splashPrefab);
    EXPECT_EQ(drop->transform()->localScale(), scale);
    // One hundred steps are two seconds, time enough to reach the road from a height of 1.5.
    for (int i = 0; i < 100; ++i) scene.Step(kDt);
    EXPECT_TRUE(scene.FindObjectsOfType<DropSplash>().empty());
}

TEST_F(WaterDropTest, ALandingDropLeavesAFlatSplashJustAboveTheRoad) {
    engine::Transform* road = MakeRoad(0);
    WaterDrop* drop = Burst(1, Vec3(2, 1.5f, -1))[0];
    drop->Set(config, mask, splashPrefab);
    // The drop destroys itself on landing, so its end is watched through a Ref.
    engine::Ref<WaterDrop> alive = drop;
    for (int i = 0; i < 100 && alive; ++i) scene.Step(kDt);
    ASSERT_FALSE(alive) << "landed";
    const auto splashes = scene.FindObjectsOfType<DropSplash>();
    ASSERT_EQ(splashes.size(), 1u);
    const engine::Transform* s = splashes[0]->transform();
    // Road centre plus half its thickness plus a gap of 0.01: -0.5 + 0.5 + 0.01 puts the splash at
    // 0.01, just clear of the surface.
    EXPECT_NEAR(s->position().y, road->position().y + 0.5f + 0.01f, 1e-5f);
    // A sprite stands upright by default, and a quarter turn about x lays it on the ground.
    EXPECT_LT(math::Angle(s->rotation(), math::Euler({90, 0, 0})), 0.01f) << "lies flat";
    EXPECT_GE(s->localScale().x, config->min_splashScale);
    EXPECT_LE(s->localScale().x, config->max_splashScale);
    EXPECT_EQ(splashes[0]->spriteRenderer->color, config->splashColor);
    EXPECT_EQ(splashes[0]->spriteMask->sprite.get(), mask);
}

// The road is there to be hit, yet with no template the contact must not end the drop.
TEST_F(WaterDropTest, WithoutASplashTemplateADropFliesOnUntilItsLifetimeEnds) {
    MakeRoad(0);
    WaterDrop* drop = Burst(1, Vec3(0, 1.5f, 0))[0];
    drop->Set(config, mask, nullptr);
    engine::Ref<WaterDrop> alive = drop;
    while (alive && scene.time().timeExact < 2.9) scene.Step(kDt);
    EXPECT_TRUE(alive);
    // Ten more steps add 0.2 seconds, so the lifetime has to end between about 2.9 and 3.1
    // seconds.
    for (int i = 0; i < 10; ++i) scene.Step(kDt);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(scene.FindObjectsOfType<DropSplash>().empty());
}

}  // namespace
}  // namespace Plenko::Effects
