/*
 * Runs the game's start-up and moves it between three screens: the runner, the store and the skin
 * room. An opening method returns early if its state is already set; otherwise it records the
 * state through SetState and has the main UI build the screen. Closing methods act only while
 * their own state is current and leave gameState unchanged, so the caller sets the next state
 * after closing. Records and managers are reached through the small accessors at the end, which
 * read the container anew on each call. Start must run first, because the accessors return records
 * that the managers' Init calls prepare.
 */
#include "game/core/GameManager.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameTrace.h"

namespace Duvevidi {

void GameManager::Reflect(engine::Reflector& r) {
    Plenko::IGameManager<GameConfig, ManagersContainer>::Reflect(r);
    r.Field("gameConfig", gameConfig);
    r.Field("container", container);
    r.Field("anlytics", anlytics);
}

void GameManager::Start() {
    SetState(GameState::Start);
    container->Init();
    anlytics->Init();
    IDataManager& data = Data();
    // The data manager gets the configuration before it is passed to the four managers below,
    // which take it as their source in Init.
    data.SetGameConfig(gameConfig.get());
    // Player, store and settings records exist before anything below reads them.
    container->playerProfileManager->Init(&data);
    container->storeManager->Init(&data, gameConfig->GetStoreConfig());
    container->showSkinManager->Init(&data);
    container->settingsManager->Init(&data);
    MainUI().SetPlayerData(Player(), true);
    // Subscribing needs a live player record, since OnPlayerDataUpdated is an event of the record
    // itself, so this comes after playerProfileManager's Init.
    SubscribeStartUp();
    // The first level is opened before the main UI gets its splash callback, so the runner is
    // already in place when OnSplashComplited starts the tutorials.
    OpenRunner(Run().GetLevel(false));
    MainUI().Init(engine::Delegate<>(this, &GameManager::OnSplashComplited));
    // Handlers are attached before the ads manager is initialised, so an event raised during its
    // Init still reaches the analytics.
    OnAdsEvents();
    container->adsManager->Init(false, engine::Delegate<>());
}

// Connects the handlers that stay for the manager's whole life, unlike the per-run ones in
// SubscribeRunner. The action objects are dereferenced without a check, so the main UI must supply
// them before its own Init is called in Start.
void GameManager::SubscribeStartUp() {
    UI::IMainUI& ui = MainUI();
    SubscribeOnce(RunnerManager().OnPlayerCollectCoin, &GameManager::OnPlayerCollectCoin);
    SubscribeOnce(Player()->OnPlayerDataUpdated, &GameManager::OnPlayerDataUpdated);
    UI::IStoreActions& store = *ui.GetStoreActions();
    SubscribeOnce(store.OnShopBack, &GameManager::OnStoreBackButton);
    SubscribeOnce(store.OnSkinChoosed, &GameManager::OnStoreSkinChoosed);
    SubscribeOnce(store.OnShopAdClicked, &GameManager::OnStoreAdvert);
    SubscribeOnce(store.OnUnlockClicked, &GameManager::OnStoreUnlock);
    UI::IRunnerActions& runner = *ui.GetRunnerActions();
    SubscribeOnce(runner.OnSkinChoosed, &GameManager::OnRunnerSkinChoosed);
    SubscribeOnce(runner.OnShopClicked, &GameManager::OnRunnerShopButton);
    SubscribeOnce(runner.OnShowSkinClicked, &GameManager::OpenShowSkinRoomButton);
    SubscribeOnce(runner.OnRunnerAdClicked, &GameManager::OnRunnerAdClicked);
    SubscribeOnce(runner.OnRunnerTap, &GameManager::OnRunnerTap);
    SubscribeOnce(runner.OnRunnerNext, &GameManager::OnRunnerNext);
    SubscribeOnce(runner.OnRunnerContinue, &GameManager::ContinueRunner);
    UI::ISettingActions& settings = *ui.GetSettingActions();
    SubscribeOnce(settings.OnPrivacyPolicyClicked, &GameManager::OnPrivacyPolicyClicked);
    SubscribeOnce(settings.OnSettingsDataChanged, &GameManager::OnSettingsChanged);
    SubscribeOnce(ui.GetShowSkinActions()->OnShowSkinBack, &GameManager::OnShowSkinBackButton);
}

// Every change of gameState after construction goes through here, so the event trace shows the
// full sequence, including the Start steps between two screens.
void GameManager::SetState(GameState state) {
    gameState = state;
    GameTrace::State(state);
}

// The order matters: handlers are attached and the UI is built before StartRunner, so events
// raised while the run starts find both a listener and a screen. A call while a run is open does
// nothing, so a restart has to leave the Runner state first.
void GameManager::OpenRunner(int level) {
    if (gameState == GameState::Runner) return;
    SetState(GameState::Runner);
    SubscribeRunner();
    const LevelData levelData{0, 0, level};
    MainUI().InitRunnersUI(StoreRecord(), levelData, Player());
    RunnerManager().StartRunner(StoreRecord(), gameConfig->GetStoreConfig(), levelData);
    if (UI::IRunnerMainUI* screen = MainUI().GetRunnerUI()) screen->SetSettingsData(Settings());
    if (Settings()->musicIsOn) StartMusicIfSilent();
}

// Must be called while the state is still Runner; after SetState it would return without removing
// anything.
void GameManager::CloseRunner() {
    if (gameState != GameState::Runner) return;
    RunnerManager().RemoveRunner();
    MainUI().Clear();
}

void GameManager::OnRunnerNextButton(bool next) {
    CloseRunner();
    // CloseRunner leaves the state at Runner, and OpenRunner returns at once in that state.
    // Without this step the old run would be removed and no new one started: Runner, then Start,
    // then Runner again.
    SetState(GameState::Start);
    // Unloading sits between closing and opening, when the old screen has been cleared and the new
    // one has not yet asked for its assets.
    engine::Resources::UnloadUnusedAssets();
    OpenRunner(Run().GetLevel(next));
    anlytics->OnNextButtonClick();
}

// Resumes the current run: state, level and subscriptions stay as they are, and the UI is switched
// back before the runner moves on.
void GameManager::ContinueRunner() {
    MainUI().ContinueRunnersUI();
    RunnerManager().ContinueRunner();
}

void GameManager::OnRunnerShopButton() {
    CloseRunner();
    SetState(GameState::Start);
    engine::Resources::UnloadUnusedAssets();
    OpnenStore();
}

void GameManager::OpnenStore() {
    if (gameState == GameState::Store) return;
    SetState(GameState::Store);
    MainUI().InitShopUI(StoreRecord(), Player());
}

// A second press after the runner has opened changes no screen, because CloseStore and OpenRunner
// both check the state. No Start step is needed here, as OpenRunner accepts the Store state.
void GameManager::OnStoreBackButton() {
    CloseStore();
    engine::Resources::UnloadUnusedAssets();
    OpenRunner(Run().GetLevel(false));
}

void GameManager::CloseStore() {
    if (gameState == GameState::Store) MainUI().Clear();
}

void GameManager::OpenShowSkinRoomButton() {
    CloseRunner();
    SetState(GameState::Start);
    engine::Resources::UnloadUnusedAssets();
    OpenShowSkin();
}

void GameManager::OpenShowSkin() {
    if (gameState == GameState::ShowSkin) return;
    SetState(GameState::ShowSkin);
    MainUI().InitShowSkinUI(container->showSkinManager->GetStoreData());
}

void GameManager::CloseShowSkin() {
    if (gameState == GameState::ShowSkin) MainUI().Clear();
}

void GameManager::OnShowSkinBackButton() {
    if (gameState != GameState::ShowSkin) return;
    CloseShowSkin();
    engine::Resources::UnloadUnusedAssets();
    OpenRunner(Run().GetLevel(false));
}

// These accessors dereference the container's references directly, so the container and its
// managers must be set before Start. The records come back as references to the managers' own
// shared pointers, so a change made through them is seen by every holder.
const std::shared_ptr<PlayerData>& GameManager::Player() const { return container->playerProfileManager->GetPlayerData(); }
const std::shared_ptr<StoreData>& GameManager::StoreRecord() const { return container->storeManager->GetStoreData(); }
const std::shared_ptr<SettingsData>& GameManager::Settings() const { return container->settingsManager->GetSettingsData(); }
const RunConfig& GameManager::Run() const { return *gameConfig->runConfig; }
UI::IMainUI& GameManager::MainUI() const { return *container->mainUI; }
Runner::IRunnerManager& GameManager::RunnerManager() const { return *container->runnerManager; }
ManagersContainer::TutorialManager& GameManager::Tutorials() const { return *container->tutorialManager; }
IDataManager& GameManager::Data() const { return *container->dataManager; }
// Changes to the player record stay in memory until this is called, so code that adds or takes
// coins has to follow up with it.
void GameManager::SavePlayer() const { Data().SavePlayerData(Player()); }
void GameManager::SaveStore() const { Data().SaveStoreData(StoreRecord()); }

ENGINE_REGISTER_TYPE(GameManager, "GameManager")

}  // namespace Duvevidi
