#pragma once
// The round mark a paint drop leaves on the road: full colour for a while, then it fades away.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class SpriteMask;
class Sprite;
}  // namespace engine

namespace Plenko::Effects {

class DropConfig;

class DropSplash : public engine::Component {
public:
    float livieTime = 1;
    float hideTime = 1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteMask> spriteMask;

    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;

    void SetSplash(const DropConfig* dropConfig, engine::Sprite* mask);

private:
    engine::Routine ShowAndFade();

    bool lifeStarted_ = false;
};

}  // namespace Plenko::Effects
