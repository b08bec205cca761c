#pragma once
// Starts the game and then drives it from the managers' events: the game state, the coins the
// levels pay, skin choices, the end screen's video, music, obstacle feedback, analytics and the
// tutorial progress. It has no per-frame work.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/IGameManager.h"
#include "game/core/ManagersContainer.h"
#include "game/core/config/GameConfig.h"
#include "game/services/analytics/DuvevidiAnlyticsManager.h"
#include "game/core/records/GameState.h"

namespace Duvevidi {

class GameManager : public Plenko::IGameManager<GameConfig, ManagersContainer> {
public:
    using TutorialStateData = Plenko::Tutorials::TutorialStateData;

    engine::Ref<GameConfig> gameConfig;
    engine::Ref<ManagersContainer> container;
    engine::Ref<Analytics::DuvevidiAnlyticsManager> anlytics;
    GameState gameState = GameState::Start;

    void Reflect(engine::Reflector& r) override;
    // The start-up sequence.
    void Start() override;

    void OpenRunner(int level);
    void CloseRunner();
    void OnRunnerNextButton(bool next);
    void ContinueRunner();
    void OnRunnerShopButton();
    void OpnenStore();
    void OnStoreBackButton();
    void CloseStore();
    void OpenShowSkinRoomButton();
    void OpenShowSkin();
    void CloseShowSkin();
    // The skin room's way back, like the store's.
    void OnShowSkinBackButton();

    void OnRunnerDamage(int obstacleId);
    void OnRunnerRestultChanged(RunnerRestult run, LevelData level);
    void OnBattleResultChanged(BattleRestult battle, RunnerRestult run, LevelData level);
    void OnRunnerRestult(RunnerRestult run, LevelData level);
    void OnRunnerEnd(RunnerRestult run, LevelData level, BattleRestult battle);
    void OnPlayerFinished(RunnerRestult run, LevelData level);
    void OnBattlerEndedPlayerWin(RunnerRestult run, BattleRestult battle, LevelData level);
    void OnDidnotRunToTheFinish(Player::IPlayerManager* player, RunnerRestult run, LevelData level);
    void LevelFinished(BattleRestult battle, RunnerRestult run, LevelData level);
    void LevelFail(RunnerRestult run, LevelData level);

    void OnSettingsDataChanged();
    void OnAdsEvents();
    void OnTutorialStateComplited(std::shared_ptr<TutorialStateData> data);
    void OnTutorialGroupComplited(std::shared_ptr<TutorialStateData> data);

private:
    // Handlers of the start-up subscriptions.
    void OnPlayerCollectCoin(Player::IPlayerManager* player, Runner::CoinManager* coin);
    void OnPlayerDataUpdated(std::shared_ptr<PlayerData> playerData, bool force);
    void OnStoreSkinChoosed(SkinParameters skin);
    void OnRunnerSkinChoosed(SkinParameters skin);
    void OnRunnerTap(LevelData level);
    void OnRunnerNext(bool next);
    void OnPrivacyPolicyClicked();
    void OnSettingsChanged();
    void OnRunnerAdClicked(Plenko::Ads::AdCompliteHandler uiCallback);
    void OnEndScreenVideo(Plenko::Ads::AdCompliteType outcome, const Plenko::Ads::AdCompliteHandler& uiCallback);
    void OnSplashComplited();
    void OnRewardedClicked();
    void OnRewardedEnded();
    void OnRewardedVideoAvailabilityChanged(bool available);
    // The store tab's unlock button: a paid unlock of a random locked entry.
    void OnStoreUnlock(UI::StoreTabUI* tab);
    // The store tab's video button: the tab's coin reward once the video was watched.
    void OnStoreAdvert(UI::StoreTabUI* tab);
    void PayStoreAdvert(StoreTabType tabType);

    void SetState(GameState state);
    void SubscribeStartUp();
    void SubscribeRunner();
    void UnsubscribeRunner();
    void StartMusicIfSilent();
    // False, with a warning, for a worn item or colour the store record has not unlocked.
    bool CopySkinChoice(const SkinParameters& skin);
    void FillLevelParams(const RunnerRestult& run, const LevelData& level);
    void AddCoins(int coins);

    // Each subscription of this manager is held at most once.
    template <class... A, class M> void SubscribeOnce(engine::Event<A...>& event, M method) {
        event.Remove(this, method);
        event.Add(this, method);
    }

    // The records and managers as the container holds them.
    const std::shared_ptr<PlayerData>& Player() const;
    const std::shared_ptr<StoreData>& StoreRecord() const;
    const std::shared_ptr<SettingsData>& Settings() const;
    const RunConfig& Run() const;
    UI::IMainUI& MainUI() const;
    Runner::IRunnerManager& RunnerManager() const;
    ManagersContainer::TutorialManager& Tutorials() const;
    IDataManager& Data() const;
    void SavePlayer() const;
    void SaveStore() const;
};

}  // namespace Duvevidi
