#pragma once
// A paint drop: flies off along its backward axis and, when it lands on the road, leaves a
// splash in its colour. Bursts of drops are made by CreateDrop.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
class Sprite;
}  // namespace engine

namespace Plenko::Effects {

class DropConfig;
class DropSplash;

class WaterDrop : public engine::Component {
public:
    using CreatedCallback = std::function<void(WaterDrop*)>;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Rigidbody> body;
    float livieTime = 3;
    engine::Ref<DropConfig> dropConfig;
    engine::Ref<DropSplash> dropSplashPrefab;
    engine::Ref<engine::Sprite> splashMask;

    void Reflect(engine::Reflector& r) override;

    // `count` drops fanned out around `position`, each handed to `onCreated`; none without it.
    static void CreateDrop(int count, const engine::Vec3& position, WaterDrop* waterDropPrefab,
                           const CreatedCallback& onCreated);
    static WaterDrop* SpawnDrop(const engine::Vec3& position, float randomValue01, WaterDrop* waterDropPrefab);

    void Set(DropConfig* config, engine::Sprite* mask, DropSplash* splashPrefab);
    void SetBodyVelocity(const engine::Vec3& velocity);

    void OnEnable() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine DestroyAfterLifetime();
    void Splash(const engine::Transform& road);

    bool lifeStarted_ = false;
};

}  // namespace Plenko::Effects
