/*
 * Shows a splash for livieTime seconds, fades it out over hideTime and then destroys its object.
 * SetSplash supplies the look, while OnEnable starts the countdown.
 */
#include "game/presentation/drops/DropSplash.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/presentation/drops/DropConfig.h"

namespace Plenko::Effects {

void DropSplash::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("livieTime", livieTime);
    r.Field("hideTime", hideTime);
    r.Field("spriteRenderer", spriteRenderer);
    r.Field("spriteMask", spriteMask);
}

void DropSplash::SetSplash(const DropConfig* dropConfig, engine::Sprite* mask) {
    spriteMask->sprite = mask;
    engine::Sprite* picture = dropConfig->GetSplashSprite();
    // Without a picture of its own, the splash shows the mask's shape tinted in the splash colour.
    spriteRenderer->sprite = picture ? picture : mask;
    spriteRenderer->color = dropConfig->GetSplashColor();
}

void DropSplash::OnEnable() {
    // Enabling the object again must not start a second countdown.
    if (lifeStarted_) return;
    lifeStarted_ = true;
    StartRoutine(ShowAndFade());
}

engine::Routine DropSplash::ShowAndFade() {
    co_await engine::WaitForSeconds(livieTime);
    // Read after the wait, so a colour set in the meantime is the one that fades.
    const engine::Color shown = spriteRenderer->color;
    engine::Color gone = shown;
    gone.a = 0;
    float elapsed = 0;
    while (elapsed < hideTime) {
        // With hideTime 2, after 0.5 seconds a quarter of the alpha is gone. A hideTime of 0 skips
        // the loop and the division.
        spriteRenderer->color = engine::Color::Lerp(shown, gone, elapsed / hideTime);
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    spriteRenderer->color = engine::Color{1, 1, 1, 0};
    co_await engine::WaitForEndOfFrame();
    engine::Destroy(gameObject());
}

ENGINE_REGISTER_TYPE(DropSplash, "DropSplash")

}  // namespace Plenko::Effects
