#pragma once
// The look a level was made for: fog colour and sky. Kept with the level; nothing reads it yet.
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Duvevidi::Runner {

class LevelConfig : public engine::Asset {
public:
    engine::Color fogColor{1, 1, 1, 1};
    engine::Ref<engine::Material> skybox;

    void Reflect(engine::Reflector& r) override;

    engine::Color GetFogColor() const { return fogColor; }
    engine::Material* GetSkybox() const { return skybox.get(); }
};

}  // namespace Duvevidi::Runner
