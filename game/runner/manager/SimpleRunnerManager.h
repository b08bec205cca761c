/*
 * Keeps the state of one run in its public fields, which the event handlers change before passing
 * them on to listeners. EndPath closes the run on the road and starts the gathering of friends;
 * CrowdGathered then leads through OnPlayerCollectedFriends into the battle. BattleResultChanged
 * picks Won, which ends at once, or Lost, which ends through the delayed EndRoutine.
 */
#pragma once
// The game's runner manager: builds a level run, turns the runner's events into the run result
// and hands the end of the road to the battle.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/contracts/IRunnerManager.h"
#include "game/player/RunnerTypes.h"

namespace Duvevidi::Battle {
class ZorvoBattleManager;
}
namespace Duvevidi::Runner::Friends {
class IFriendObject;
}

namespace Duvevidi::Runner {

class SimpleRunnerManager : public IRunnerManager {
public:
    RunnerRestult runnerResults;
    BattleRestult battleRestult;
    LevelData levelData;
    // The pending delayed ending. Lost stops it before starting another, so two endings do not
    // overlap.
    engine::RoutineHandle endRun;
    float runTime = 0;     // seconds since the run was built, while enabled
    float runValue01 = 0;  // progress last reported
    // Divides the z travelled to give progress, so it must be set and non-zero before Running is
    // called.
    float runDistance = 0;
    // Looked up under the arena in EndPath; null when the arena has none, and the battle steps are
    // then skipped.
    engine::Ref<Battle::ZorvoBattleManager> zorvoBattleManager;

    void Awake() override;
    void Update() override;

    RunnerRestult GetRunnerRestult() const override { return runnerResults; }
    BattleRestult GetBattleRestult() const override { return battleRestult; }
    void StartRunner(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig,
                     LevelData levelData) override;
    void ContinueRunner() override;
    void SetColor(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig) override;
    void TapRunner() override;
    void RemoveRunner() override;
    void OnPlayerCollectedFriends(Player::IPlayerManager* player) override;
    void OnPlayerLost(Player::IPlayerManager* player) override;

private:
    using IPlayerManager = Player::IPlayerManager;
    using IFriendObject = Friends::IFriendObject;

    bool BuildArena();
    void BuildLevel();
    bool BuildPlayer(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig);

    void RemoveRunnerSubscriptions();
    // For changes during the run; runTime in the result is only brought up to date by
    // RaiseFinalResult.
    void RaiseResultChanged() { OnRunnerRestultChanged.Invoke(runnerResults, levelData); }
    void RaiseFinalResult();

    void EndPath(IPlayerManager* player);
    void Running(IPlayerManager* player, IRunManager* runManager);
    void Lost(IPlayerManager* player);
    void NotFinished(IPlayerManager* player);
    void FriendLost(IPlayerManager* player, IFriendObject* friendObject);
    void FriendCollected(IPlayerManager* player, IFriendObject* friendObject);
    void PlayerHit(IPlayerManager* player, IObstacle* obstacle, engine::Collider* collider);
    void FriendHit(IFriendObject* friendObject, IObstacle* obstacle, engine::Collider* collider);
    void CoinCollected(IPlayerManager* player, CoinManager* coin);

    // Called back once playerManager has collected the friends.
    void CrowdGathered();
    void BattleResultChanged(IPlayerManager* player, BattleRestult battle);
    void Won(BattleRestult battle);

    engine::Routine EndRoutine();
};

}  // namespace Duvevidi::Runner
