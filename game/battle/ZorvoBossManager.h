#pragma once
// The game's boss: an animated figure that takes its stance, punches on the battle's rhythm,
// lands a slow last punch when it wins, and when it loses is thrown along the final road as a
// limp body: its torso hangs from the main body by a loosening joint and each limb from the
// torso by a limited joint of its own, leaving paint where it scrapes the ground.
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/battle/IBossManager.h"

namespace engine {
class Animator;
class ConfigurableJoint;
class PhysicMaterial;
class Transform;
}  // namespace engine
namespace Plenko::Effects {
class DropConfig;
class DropSplash;
class WaterDrop;
class WaterDropCollisionManager;
}  // namespace Plenko::Effects
namespace Duvevidi::Store {
class ColorsConfig;
}

namespace Duvevidi::Battle {

class ZorvoBossManager : public IBossManager {
public:
    engine::Ref<engine::Animator> bossAnimator;
    engine::AnimationCurve flyCurve;   // height profile of the flight
    engine::AnimationCurve timeCurve;  // path progress over the flight's time
    engine::Ref<engine::Rigidbody> mainBody;
    engine::Ref<engine::Transform> center;  // its local position is the flight's centre of mass
    engine::Ref<engine::PhysicMaterial> physicMaterial;
    engine::Ref<engine::ConfigurableJoint> configurableJoint;
    engine::Ref<Plenko::Effects::WaterDrop> waterDropPrefab;
    engine::Ref<Plenko::Effects::DropSplash> dropSplashPrefab;
    engine::Ref<Plenko::Effects::DropConfig> dropData;
    engine::Ref<Store::ColorsConfig> colorsConfig;
    float dropTime = 0.5f;
    float deltaY = 0;
    float jointSpring = 0;
    engine::RoutineHandle waitToAttack;
    std::vector<engine::Ref<Plenko::Effects::WaterDropCollisionManager>> waterDropCollisionManagers;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    Plenko::Effects::DropConfig* GetDropConfig() const;

    void StartBoss() override;
    void Preparation() override;
    void Attack(bool isLast, ProgressCallback onUpdate, Callback complited) override;
    engine::Rigidbody* GetBpdy() const override;
    void OnFinalBlow(float time, float height, float distance, engine::Vec3 direction, Callback onComplitedMove,
                     Callback onComplited, ProgressCallback onUpdate, float waitTime) override;
    void StopSliding() override;

    engine::Routine WaitToAttack(ProgressCallback onUpdate, Callback complited);
    // Dynamic limbs when on; a rigid, animated figure when off.
    void TriggerPhysics(bool isOn);

private:
    void DressColliders();
    void LoosenJoint(float progress);
};

}  // namespace Duvevidi::Battle
