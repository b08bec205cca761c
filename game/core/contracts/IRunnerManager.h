#pragma once
// One level run from opening the level to the end screen, seen from outside as events.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/config/RunConfig.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/LevelData.h"
#include "game/core/records/RunnerRestult.h"
#include "game/core/records/StoreData.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::Player {
class IPlayerManager;  // the runner's contract
}

namespace Duvevidi::Runner {

class IArenaManager;
class CoinManager;

class IRunnerManager : public engine::Component {
public:
    // Settings-store key of the count of levels whose road was run to the end.
    static constexpr const char* kPassedLevelsCountKey = "PassedLevelsCount";

    engine::Ref<Player::IPlayerManager> playerManagerPrefab;  // the runner's template
    engine::Ref<RunConfig> runConfig;
    engine::Ref<Player::IPlayerManager> playerManager;  // the runner of the current run
    engine::Ref<IArenaManager> arenaManager;            // the arena of the current run

    void Reflect(engine::Reflector& r) override;

    int GetPassedLevelsCount() const;
    void GetPassedLevelsCount(int value);

    engine::Event<Player::IPlayerManager*, RunnerRestult, LevelData> OnDidnotRunToTheFinish;
    virtual RunnerRestult GetRunnerRestult() const = 0;
    virtual BattleRestult GetBattleRestult() const = 0;
    virtual void StartRunner(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig,
                             LevelData levelData) = 0;
    virtual void ContinueRunner() = 0;
    virtual void SetColor(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig) = 0;
    virtual void TapRunner() = 0;
    virtual void RemoveRunner() = 0;
    engine::Event<> OnStartRun;
    engine::Event<int> OnRunnerDamage;  // obstacle id
    engine::Event<BattleRestult, RunnerRestult, LevelData> OnBattleResultChanged;
    engine::Event<RunnerRestult, LevelData> OnRunnerRestultChanged;
    engine::Event<RunnerRestult, LevelData> OnRunnerRestult;  // final: time written
    engine::Event<RunnerRestult, LevelData, BattleRestult> OnEnd;
    engine::Event<RunnerRestult, LevelData> OnPlayerFinished;
    engine::Event<RunnerRestult, BattleRestult, LevelData> OnBattlerEnded;
    engine::Event<Player::IPlayerManager*, CoinManager*> OnPlayerCollectCoin;
    // The crowd has gathered at the end of the road; tells the arena.
    virtual void OnPlayerCollectedFriends(Player::IPlayerManager* playerManager);
    virtual void OnPlayerLost(Player::IPlayerManager* playerManager) = 0;
};

}  // namespace Duvevidi::Runner
