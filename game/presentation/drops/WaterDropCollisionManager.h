#pragma once
// Sprays paint drops while a body slides along the road, at most one burst per dropTime.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Duvevidi::Store {
class ColorsConfig;
}

namespace Plenko::Effects {

class DropConfig;
class DropSplash;
class WaterDrop;

class WaterDropCollisionManager : public engine::Component {
public:
    std::int32_t waterdropsCount = 5;  // bursts hold from half of it up to one less
    engine::Ref<WaterDrop> waterDropPrefab;
    engine::Ref<DropSplash> dropSplashPrefab;
    engine::Ref<DropConfig> dropConfig;
    float dropTime = 0.5f;
    engine::Ref<Duvevidi::Store::ColorsConfig> colorsConfig;
    float collisionTime = 0;

    void Reflect(engine::Reflector& r) override;

    void Setup(WaterDrop* dropPrefab, DropSplash* splashPrefab, Duvevidi::Store::ColorsConfig* colors,
               DropConfig* dropData, float time);

    void OnCollisionStay(const engine::Collision& collision) override;
};

}  // namespace Plenko::Effects
