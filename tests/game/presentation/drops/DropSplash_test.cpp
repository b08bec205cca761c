/*
 * Checks the look and life of a splash: SetSplash assigns mask, picture and colour, after which
 * the splash holds its colour, fades out and removes itself. The fixture owns the sprites and the
 * config, which the tests alter before calling SetSplash. Time is taken from the stepped scene, so
 * results do not depend on the speed of the machine.
 */
#include "game/presentation/drops/DropSplash.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/presentation/drops/DropConfig.h"

namespace Plenko::Effects {
namespace {

constexpr float kFrame = 0.05f;

class DropSplashTest : public ::testing::Test {
protected:
    // Both components have to be attached before SetSplash is called, because it writes to each of
    // them.
    DropSplash* MakeSplash() {
        auto* go = scene.CreateGameObject("Splash");
        auto* splash = go->AddComponent<DropSplash>();
        splash->spriteRenderer = go->AddComponent<engine::SpriteRenderer>();
        splash->spriteMask = go->AddComponent<engine::SpriteMask>();
        return splash;
    }

    engine::Scene scene;
    std::unique_ptr<engine::Sprite> mask = engine::Sprite::Generate(engine::SpriteShape::Splash, {64, 64});
    std::unique_ptr<engine::Sprite> picture = engine::Sprite::Generate(engine::SpriteShape::Circle, {64, 64});
    DropConfig config;
};

TEST_F(DropSplashTest, PictureIsTheConfigsSpriteOrElseTheMask) {
    config.splashColor = {0.2f, 0.4f, 0.6f, 1};
    DropSplash* splash = MakeSplash();
    splash->SetSplash(&config, mask.get());
    EXPECT_EQ(splash->spriteMask->sprite.get(), mask.get());
    EXPECT_EQ(splash->spriteRenderer->sprite.get(), mask.get());
    EXPECT_EQ(splash->spriteRenderer->color, config.splashColor);

    // The same splash is set a second time, so the new picture must replace the mask shown before,
    // while the mask itself stays.
    config.splashSprite = picture.get();
    splash->SetSplash(&config, mask.get());
    EXPECT_EQ(splash->spriteMask->sprite.get(), mask.get());
    EXPECT_EQ(splash->spriteRenderer->sprite.get(), picture.get());
}

TEST_F(DropSplashTest, FullColourForItsLifetimeThenFadesAndIsGoneTheFrameAfter) {
    config.splashColor = {1, 0, 0, 1};
    DropSplash* splash = MakeSplash();
    splash->SetSplash(&config, mask.get());
    engine::Ref<DropSplash> alive = splash;
    const double start = scene.time().timeExact;

    float lastAlpha = 1;
    double fadeEnded = -1;
    // The three-second limit ends the loop even if the splash never goes away.
    while (alive && scene.time().timeExact - start < 3) {
        scene.Step(kFrame);
        const double t = scene.time().timeExact - start;
        // The plain splash pointer is dead once the object is destroyed, so this must come before
        // the colour is read.
        if (!alive) break;
        const float alpha = splash->spriteRenderer->color.a;
        // The small margin keeps rounding in the summed time from applying the full-colour check
        // to the frame at one second. From then on the alpha may only fall or stay.
        if (t < 1.0 - 1e-4) {
            EXPECT_FLOAT_EQ(alpha, 1.0f) << "at " << t;
        }
        EXPECT_LE(alpha, lastAlpha) << "at " << t;
        if (alpha == 0 && fadeEnded < 0) fadeEnded = t;
        lastAlpha = alpha;
    }
    const double gone = scene.time().timeExact - start;
    EXPECT_FALSE(alive);
    // The tolerance is two and a half frames, or 0.125 seconds. A fade that ends at 2.00 must see
    // the splash gone at 2.05.
    EXPECT_NEAR(fadeEnded, 2.0, 2.5 * kFrame);
    EXPECT_NEAR(gone, fadeEnded + kFrame, 1e-4) << "destroyed in the frame after the fade ends";
}

}  // namespace
}  // namespace Plenko::Effects
