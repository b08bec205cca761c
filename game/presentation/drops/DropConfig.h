#pragma once
// The look of one colour's paint drops and the splashes they leave on the road.
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace Plenko::Effects {

class DropConfig : public engine::Asset {
public:
    float min_dropScale = 0;
    float max_dropScale = 0;
    float min_splashScale = 0;
    float max_splashScale = 0;
    engine::Ref<engine::Material> material;
    engine::Ref<engine::Sprite> splashSprite;  // may be empty: the mask is drawn instead
    engine::Color splashColor = engine::Color::White();

    void Reflect(engine::Reflector& r) override;

    float GetMinDropScale() const { return min_dropScale; }
    float GetMaxDropScale() const { return max_dropScale; }
    float GetMinSplashScale() const { return min_splashScale; }
    float GetMaxSplashScale() const { return max_splashScale; }
    engine::Material* GetMaterial() const { return material.get(); }
    engine::Sprite* GetSplashSprite() const { return splashSprite.get(); }
    const engine::Color& GetSplashColor() const { return splashColor; }

    // Uniform draws from the ranges, both ends included.
    float GetDropScale() const;
    float GetSplashScale() const;
};

}  // namespace Plenko::Effects
