#pragma once
// The boss battle at the end of the road. The player punches by tapping, at most once per
// cooldown counted in scaled time; the boss punches back on a fixed rhythm. The runner's last
// punch plays in slow motion with the camera swinging to a close-up, and the boss then flies
// over the final road to the place of the multiplier; the boss's last punch breaks the runner.
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/RunnerRestult.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace Duvevidi {
class VibrateConfig;
}
namespace Duvevidi::Player {
class IPlayerManager;
}
namespace Duvevidi::Runner {
class FinalPlaceItem;
class FinalPlaceManager;
}

namespace Duvevidi::Battle {

class BattleConfig;
class ZorvoBossManager;

class ZorvoBattleManager : public engine::Component {
public:
    using IPlayerManager = Player::IPlayerManager;

    engine::Ref<engine::Transform> bossPosition;
    engine::Ref<ZorvoBossManager> zorvoBossPrefab;
    engine::Ref<BattleConfig> battleConfig;
    engine::Ref<VibrateConfig> vibrateConfig;
    float startFightTime = 1;
    engine::Ref<engine::Transform> lastEffectBossPivot;
    engine::Ref<engine::Transform> lastEffectPlayerPivot;
    engine::Ref<engine::GameObject> lastEffect;
    engine::AnimationCurve slowFinishBlowCurve;  // time scale over the final blow's progress, 0 to 1
    engine::Ref<engine::Transform> doorPivot;
    engine::Ref<engine::Transform> lastBlowCameraPivot;
    engine::Ref<engine::Transform> lastBlowCameraLookPivot;

    engine::Ref<ZorvoBossManager> zorvoBoss;
    engine::Ref<IPlayerManager> playerManager;  // none until the battle begins
    float playerAttackTime = 0;
    bool isFinished = false;
    float itemLenght = 0;
    engine::Ref<Runner::FinalPlaceManager> finalPlaceManager;
    engine::Event<IPlayerManager*, BattleRestult> OnResultChanged;
    // The thrown boss has landed: the multiplier paid and the place under its body (none off
    // the road).
    engine::Event<float, Runner::FinalPlaceItem*> OnBossLanded;
    BattleRestult battleRestult;
    RunnerRestult runnerRestult;
    bool isStrongClicks = false;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Update() override;

    void OnPlayerFinished(IPlayerManager* player, RunnerRestult runnerRestult);
    void OnPlayerCollectedFriends(IPlayerManager* player, RunnerRestult runnerRestult);
    engine::Routine StartBossBattle();
    engine::Routine OnEffect(engine::Transform* pivot);
    void Finish(bool isWin, float value);
    void MoveCamera(engine::Camera* mCamera, float distance, engine::Vec3 position);

private:
    // What the flight's camera starts from and keeps.
    struct FlightView {
        float cameraDistance = 0;  // from the camera to the boss
        float doorDistance = 0;    // along z, from the boss to the door at the throw
        engine::Vec3 startLook{0};
    };

    void PlayerPunch();
    void LastPunchCamera(engine::Vec3 startPosition, engine::Vec3 startLook, float progress);
    void LastPunchLanded();
    void BossPunch();
    void ThrowBoss(float value);
    void FlightStep(float progress);
    void Landed();
    engine::Vec3 BossPosition() const;
    void Raise();
    void Vibrate(int milliseconds) const;

    FlightView flight_;
};

}  // namespace Duvevidi::Battle
