/*
 * Turns the calls of the game flow into text lines in one ordered log, so a test can check what
 * was asked and in which order. The log is reached through a process-wide pointer that a fixture
 * has to set; while it is null, recording does nothing. Some saves are kept as counters or value
 * lists instead of log lines. Completion callbacks for the splash and the video stay in public
 * fields, which lets a test decide when these end.
 */
#pragma once
// Small stand-ins for the managers the flow controller talks to, recording what they are asked.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ManagersContainer.h"
#include "game/services/analytics/DuvevidiAnlyticsManager.h"

namespace Duvevidi::testing {

using Plenko::Tutorials::TutorialStateData;

// Keeps the calls in the order they came. Arguments are part of the text, so Count needs the whole
// line: "runner.StartRunner 1" does not count a start at level 2.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    int Count(const std::string& call) const {
        int n = 0;
        // The comparison binds tighter than +=, so a match adds 1 and a mismatch adds 0.
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// Every double writes into the one log of the test.
inline CallLog*& Log() {
    // Returned by reference, so a fixture installs its log by assigning to Log() and has to put
    // null back before that log dies; the static outlives single tests.
    static CallLog* log = nullptr;
    return log;
}
inline void Record(std::string call) {
    // Doubles may be called while no log is installed; the line is then dropped.
    if (Log()) Log()->Add(std::move(call));
}

// Hands out records without touching the preferences. Coins and tutorial groups are noted as
// values at the moment of saving, because the records are shared and may change afterwards; store
// and settings saves are just counted.
class FakeDataManager : public IDataManager {
public:
    int startCoins = 0;
    // GetTutorialState returns this very object, unlike the other getters here, which make a new
    // record per call. Changes the flow makes to it are therefore visible to the test without a
    // save.
    std::shared_ptr<TutorialStateData> storedTutorial = std::make_shared<TutorialStateData>();
    std::vector<int> savedCoins;
    int storeSaves = 0;
    int settingsSaves = 0;
    std::vector<int> savedTutorialGroups;

    std::shared_ptr<PlayerData> GetPlayerData() override {
        // The line gets the suffix " without config" while GetGameConfig gives null, so asking for
        // the player before the configuration is set shows up as a different log line.
        Record(std::string("data.GetPlayerData") + (GetGameConfig() ? "" : " without config"));
        auto data = std::make_shared<PlayerData>();
        data->coins = startCoins;
        return data;
    }
    void SavePlayerData(const std::shared_ptr<PlayerData>& p) override { savedCoins.push_back(p->coins); }
    std::shared_ptr<StoreData> GetStoreData(const Store::StoreConfig*) override {
        Record("data.GetStoreData");
        return std::make_shared<StoreData>();
    }
    void SaveStoreData(const std::shared_ptr<StoreData>&) override { ++storeSaves; }
    std::shared_ptr<TutorialStateData> GetTutorialState() override { return storedTutorial; }
    void SaveTutorialState(const std::shared_ptr<TutorialStateData>& t) override {
        savedTutorialGroups.push_back(t->groupIndex);
    }
    std::shared_ptr<SettingsData> GetSettingsData() override {
        Record("data.GetSettingsData");
        return std::make_shared<SettingsData>();
    }
    void SaveSettingsData(const std::shared_ptr<SettingsData>&) override { ++settingsSaves; }
};

// Logs the moment of Init and leaves the real work to the base class, passing the same data
// manager on. The settings double below does the same.
class FakeProfileManager : public IPlayerProfileManager {
public:
    void Init(IDataManager* data) override {
        Record("profile.Init");
        IPlayerProfileManager::Init(data);
    }
};

class FakeSettingsManager : public ISettingsManager {
public:
    void Init(IDataManager* data) override {
        Record("settings.Init");
        ISettingsManager::Init(data);
    }
};

class FakeShowSkinManager : public IShowSkinManager {
public:
    // The base Init is not called, so the data manager passed in stays unused here.
    void Init(IDataManager*) override { Record("showSkin.Init"); }
};

class FakeRunnerManager : public Runner::IRunnerManager {
public:
    // Handed out by GetBattleRestult; a test fills it before the flow asks for the outcome. The
    // run result, by contrast, is a default record on each call.
    BattleRestult battle;
    RunnerRestult GetRunnerRestult() const override { return {}; }
    BattleRestult GetBattleRestult() const override { return battle; }
    void StartRunner(std::shared_ptr<StoreData>, const Store::StoreConfig*, LevelData level) override {
        Record("runner.StartRunner " + std::to_string(level.number));
    }
    void ContinueRunner() override { Record("runner.ContinueRunner"); }
    void SetColor(std::shared_ptr<StoreData>, const Store::StoreConfig*) override { Record("runner.SetColor"); }
    void TapRunner() override { Record("runner.TapRunner"); }
    void RemoveRunner() override { Record("runner.RemoveRunner"); }
    // These two overrides leave no line, so the log can't tell whether they ran.
    void OnPlayerCollectedFriends(Player::IPlayerManager*) override {}
    void OnPlayerLost(Player::IPlayerManager*) override {}
};

// Logs the calls that open, close and fill the battle and result views. The empty overrides write
// nothing, so a missing line proves nothing about them.
class FakeRunnerScreen : public UI::IRunnerMainUI {
public:
    void Init(std::shared_ptr<StoreData>, LevelData) override {}
    void SetSettingsData(std::shared_ptr<SettingsData>) override { Record("screen.SetSettingsData"); }
    void Continue() override {}
    void OpenLostScreen() override {}
    void SetCoinTransform(engine::Transform*) override {}
    void OpenBattlerUI() override { Record("screen.OpenBattlerUI"); }
    void CloseBattlerUI() override { Record("screen.CloseBattlerUI"); }
    void SetBattleResult(BattleRestult) override { Record("screen.SetBattleResult"); }
    void SetResult(RunnerRestult, LevelData) override { Record("screen.SetResult"); }
    void SetResultOnEnd(RunnerRestult, LevelData, BattleRestult) override { Record("screen.SetResultOnEnd"); }
};

class FakeStoreScreen : public UI::IStoreMainUI {
public:
    // Null stands for a gift lookup without a result; the two reference parameters keep the
    // caller's values.
    UI::StoreItemUI* GetGiftItem(StoreTabType, int&, UI::StoreTabUI*&) override { return nullptr; }
    void Init(std::shared_ptr<StoreData>) override {}
    void Show(int) override {}
    // The amount is read during the call, so the line keeps it even if the shared record changes
    // later.
    void SetPlayerData(std::shared_ptr<PlayerData> p) override { Record("store.SetPlayerData " + std::to_string(p->coins)); }
};

// Init is empty in the four action doubles because tests raise the events on these objects
// themselves, as with ui->store.OnSkinChoosed.Invoke, and need no screen behind them.
class FakeStoreActions : public UI::IStoreActions {
public:
    void Init(UI::IStoreMainUI*) override {}
};
class FakeShowSkinActions : public UI::IShowSkinActions {
public:
    void Init(UI::IShowSkinMainUI*) override {}
};
class FakeRunnerActions : public UI::IRunnerActions {
public:
    void Init(UI::IRunnerMainUI*, LevelData) override {}
};
class FakeSettingActions : public UI::ISettingActions {
public:
    void Init(UI::IRunnerMainUI*) override {}
};

// Holds the action doubles by value, so the pointers from the getters stay valid as long as this
// object lives. Screens appear in the inherited pointers through InitRunnersUI and InitShopUI and
// vanish with Clear, so a screen pointer must be fetched again after a Clear.
class FakeMainUI : public UI::IMainUI {
public:
    FakeStoreActions store;
    FakeShowSkinActions showSkin;
    FakeRunnerActions runner;
    FakeSettingActions settings;
    engine::Ref<FakeRunnerScreen> runnerScreen;  // handed out by InitRunnersUI
    engine::Ref<FakeStoreScreen> storeScreen;    // handed out by InitShopUI
    engine::Delegate<> splashDone;

    UI::IStoreActions* GetStoreActions() override { return &store; }
    UI::IShowSkinActions* GetShowSkinActions() override { return &showSkin; }
    UI::IRunnerActions* GetRunnerActions() override { return &runner; }
    UI::ISettingActions* GetSettingActions() override { return &settings; }
    void Init(engine::Delegate<> complited) override {
        Record("ui.Init");
        // Kept and not run: the start waits at the splash until the test calls splashDone.
        splashDone = complited;
    }
    void SetPlayerData(std::shared_ptr<PlayerData> p, bool force) override {
        Record("ui.SetPlayerData " + std::to_string(p->coins) + (force ? " force" : ""));
    }
    void Clear() override {
        Record("ui.Clear");
        // Just the inherited pointers are dropped. runnerScreen and storeScreen stay, so a later
        // InitRunnersUI or InitShopUI hands the same screens out again.
        runnerMainUI = nullptr;
        storeMainUI = nullptr;
        showSkinMainUI = nullptr;
    }
    void InitRunnersUI(std::shared_ptr<StoreData>, LevelData level, std::shared_ptr<PlayerData>) override {
        Record("ui.InitRunnersUI " + std::to_string(level.number));
        runnerMainUI = runnerScreen.get();
    }
    void ContinueRunnersUI() override { Record("ui.ContinueRunnersUI"); }
    void OpenLostScreen() override {}
    void InitShopUI(std::shared_ptr<StoreData>, std::shared_ptr<PlayerData>) override {
        Record("ui.InitShopUI");
        storeMainUI = storeScreen.get();
    }
    void InitShowSkinUI(std::shared_ptr<StoreData> storeData) override {
        // The suffix " empty" marks an opening with a null store record.
        Record(std::string("ui.InitShowSkinUI") + (storeData ? "" : " empty"));
    }
    void UnlockItem(UI::StoreTabUI*, int) override {}
};

class FakeAdsManager : public Plenko::Ads::IAdsManager {
public:
    Plenko::Ads::AdCompliteHandler pending;
    void Init(bool loadInterstitial, engine::Delegate<> complided) override {
        Record(std::string("ads.Init ") + (loadInterstitial ? "true" : "false"));
        // Completes inside the call, so whatever the flow does next is logged after the ads.Init
        // line and before Init returns.
        complided();
    }
    void ShowRevardedVideo(Plenko::Ads::AdCompliteHandler handler) override {
        Record("ads.ShowRevardedVideo");
        // Stored until the test runs it, which decides how and when the video ends. A second
        // request replaces the first handler.
        pending = handler;
    }
};

class FakeTutorialManager : public ManagersContainer::TutorialManager {
public:
    // Two default entries, so group indices 0 and 1 exist.
    FakeTutorialManager() { tutorialGroups.resize(2); }
    void Init(std::shared_ptr<TutorialStateData> state, GameConfig*, Plenko::IManagersContainer<GameConfig>*) override {
        Record("tutorial.Init " + std::to_string(state->groupIndex));
    }
    void Hide() override { Record("tutorial.Hide"); }
    void StartState() override { Record("tutorial.StartState"); }
};

class FakeAnalytics : public Analytics::DuvevidiAnlyticsManager {
public:
    std::vector<Analytics::DuvevidiParams> sent;  // the parameters at each level event
    void Init() override { Record("analytics.Init"); }
    void OnLevelStart() override { Level("analytics.OnLevelStart"); }
    void OnLevelFinish() override { Level("analytics.OnLevelFinish"); }
    void OnLevelFail() override { Level("analytics.OnLevelFail"); }
    void OnRevardedVideoButtonClicked(const std::string& placement) override {
        Record("analytics.OnRevardedVideoButtonClicked " + placement);
    }
    void OnRewardedClicked() override { Record("analytics.OnRewardedClicked"); }
    void OnRewardedEnded() override { Record("analytics.OnRewardedEnded"); }
    void OnRewardedVideoAvailabilityChangedEvent(bool available) override {
        Record(std::string("analytics.Availability ") + (available ? "true" : "false"));
    }
    void OnNextButtonClick() override { Record("analytics.OnNextButtonClick"); }
    void OnChooseSkinButtonClick() override {}
    void OnChooseColorButtonClick() override {}
    void OnHitObstacle(int id) override { Record("analytics.OnHitObstacle " + std::to_string(id)); }

private:
    void Level(const char* what) {
        Record(what);
        // The parameters are copied at the event itself, since they may have moved on to another
        // level by the end of the test. Entries in sent follow the order of the level events in
        // the log.
        sent.push_back(GetParams());
    }
};

}  // namespace Duvevidi::testing
