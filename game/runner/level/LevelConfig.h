#pragma once
// The look a level was made for: its fog (colour and distances) and its sky, applied when the
// level opens. The fog should fade the far world into the sky's horizon and leave the final road
// clear while the boss flies over it.
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Duvevidi::Runner {

class LevelConfig : public engine::Asset {
public:
    engine::Color fogColor{1, 1, 1, 1};
    engine::Ref<engine::Material> skybox;
    float fogStartDistance = 80;  // from the camera, where the fog begins
    float fogEndDistance = 280;   // where nothing but the fog's colour is left

    void Reflect(engine::Reflector& r) override;

    engine::Color GetFogColor() const { return fogColor; }
    engine::Material* GetSkybox() const { return skybox.get(); }
};

}  // namespace Duvevidi::Runner
