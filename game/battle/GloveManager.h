#pragma once
// A fighter's glove: when it strikes the other fighter's body it shows a hit effect and splashes
// paint in the colour of the fighter that was hit.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace Plenko::Effects {
class DropConfig;
class DropSplash;
class WaterDrop;
}  // namespace Plenko::Effects
namespace Duvevidi::Store {
class ColorsConfig;
}

namespace Duvevidi::Battle {

class GloveManager : public engine::Component {
public:
    std::int32_t waterdropsCount = 5;  // drops per hit from half of it up to one less
    std::vector<engine::Ref<engine::GameObject>> particles;  // hit effects, one picked per hit
    engine::Ref<Plenko::Effects::WaterDrop> waterDropPrefab;
    engine::Ref<Plenko::Effects::DropSplash> dropSplashPrefab;
    engine::Ref<Store::ColorsConfig> colorsConfig;

    void Reflect(engine::Reflector& r) override;

    void OnTriggerEnter(engine::Collider* other) override;

    void OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop, Plenko::Effects::DropSplash* dropSplashPrefab,
                      Plenko::Effects::DropConfig* dropConfig);
    engine::Routine OnEffect();

private:
    void Splash(const engine::GameObject& hitFighter);
};

}  // namespace Duvevidi::Battle
