#pragma once
// A friend of the level: grey and standing while idle; in the crowd it runs at the run speed,
// keeps the lateral offset it joined with (inside the road) and sways a little.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/runner/friends/IFriendObject.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine
namespace Duvevidi::Store {
class ColorsConfig;
}

namespace Duvevidi::Runner::Friends {

class FriendSkinManager;

class SimpleFriendObject : public IFriendObject {
public:
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Rigidbody> body;  // may be absent: the friend then never moves
    engine::Ref<engine::Transform> addParticle;
    engine::Ref<engine::Transform> removeParticle;
    engine::Ref<engine::Transform> center;
    engine::Ref<Store::ColorsConfig> colorsConfig;
    engine::Ref<FriendSkinManager> friendSkinManager;
    float roadDeltaX = 0;
    engine::Vec3 startLocalPosition{0, 0, 0};
    float startPositionX = 0;
    float startAngle = 0;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    float GetRadius() const override;
    engine::Vec3 GetCenterPosition() const override;
    void DestroyFriendObject(bool force) override;
    void StartRunning(IRunManager* runManager, IArenaManager* arenaManager) override;
    void StopRunning(IRunManager* runManager) override;
    void UpdateRunning(IRunManager* runManager) override;
    void PauseRunning(IRunManager* runManager) override;
    void OnAddedToGroup() override;
    void OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop, Plenko::Effects::DropSplash* dropSplashPrefab) override;

    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine HideAddParticle();
    void Stand();
};

}  // namespace Duvevidi::Runner::Friends
