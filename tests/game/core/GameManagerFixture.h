/*
 * Construction only wires things together: the configs are filled, the managers are added to the
 * scene, the container links them and the GameManager comes last. Nothing starts until the scene
 * takes its first step, so a test can still change stored data before that. The fakes write their
 * calls to one shared log, which tests compare as an ordered list, and tests play the part of the
 * player by invoking the events of the fakes. The store and audio managers are the game's own
 * classes, not fakes.
 */
#pragma once
// A scene with the flow controller and a double for every manager, ready to start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioConfig.h"
#include "game/presentation/SimpleAudioManager.h"
#include "game/store/SimpleStoreManager.h"
#include "ManagerDoubles.h"

namespace Duvevidi::testing {

// Takes over process-wide hooks for the log, the prefs and the browser, so keep only one alive at
// a time: a second would redirect them, and the first one destroyed would clear them for both.
struct GameWorld {
    GameWorld() {
        Log() = &log;
        engine::Prefs::Use(&prefs);
        // The request list outlives a test, so without this the vibrations of an earlier test
        // would be counted.
        engine::Vibrator::ClearRequests();
        // The opener captures `this`, which is why the destructor has to replace it. Addresses are
        // recorded and nothing is opened.
        engine::Browser::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        // Filled before the managers are made, because MakeManagers already asks the audio manager
        // for its music source.
        MakeConfigs();
        MakeManagers();
    }
    // This body runs before the members are destroyed, so the hooks let go of `log` and `prefs`
    // while both still exist. The scene is torn down after that, with no log attached.
    ~GameWorld() {
        engine::Browser::SetOpener({});
        engine::Prefs::Use(nullptr);
        Log() = nullptr;
    }

    // Runs the start-up (the manager's Start comes with the first frame).
    void StartGame() {
        scene.Step(0.02f);
        // Drops the start-up calls, so tests see only what they cause. A test of the start itself
        // steps the scene instead of calling this.
        log.calls.clear();
    }

    PlayerData& Player() { return *profile->playerData; }
    StoreData& StoreRecord() { return *store->storeData; }
    SettingsData& Settings() { return *settings->settingsData; }
    // Durations in the order they were requested; requests of other kinds are left out.
    std::vector<long> Vibrations() const {
        std::vector<long> out;
        for (const auto& r : engine::Vibrator::Requests())
            if (r.kind == engine::Vibrator::Request::Kind::Vibrate) out.push_back(r.milliseconds);
        return out;
    }
    static BattleRestult Won(float multiplier) { return {true, false, 0.5f, 0.0f, multiplier}; }
    static BattleRestult Lost() { return BattleRestult::Emty(); }
    static RunnerRestult RunAt(float runValue01) {
        RunnerRestult run;
        run.runValue01 = runValue01;
        return run;
    }

    CallLog log;
    engine::MemorySettingsStore prefs;
    std::vector<std::string> opened;

    // The configs are owned here and handed out as raw pointers, so tests can change them in
    // place.
    std::unique_ptr<VibrateConfig> vibrate = std::make_unique<VibrateConfig>();
    std::unique_ptr<RunConfig> run = std::make_unique<RunConfig>();
    std::unique_ptr<Store::SkinsConfig> skins = std::make_unique<Store::SkinsConfig>();
    std::unique_ptr<Store::StoreConfig> catalogue = std::make_unique<Store::StoreConfig>();
    std::unique_ptr<SettingsConfig> settingsConfig = std::make_unique<SettingsConfig>();
    std::unique_ptr<GameConfig> config = std::make_unique<GameConfig>();
    // One clip of each kind, so the hit and coin players are always the same ones.
    std::unique_ptr<engine::AudioClip> musicClip = Tone("Music", 1.0f);
    std::unique_ptr<engine::AudioClip> hitClip = Tone("Hit", 0.1f);
    std::unique_ptr<engine::AudioClip> coinsClip = Tone("Coins", 0.1f);
    std::unique_ptr<engine::AudioClip> clickClip = Tone("Click", 0.05f);
    std::unique_ptr<engine::AudioClip> jumpClip = Tone("Jump", 0.2f);
    std::unique_ptr<Audio::AudioConfig> sounds = std::make_unique<Audio::AudioConfig>();

    // Declared after the configs and clips, so it is destroyed before them and the components' raw
    // pointers to them hold until the end.
    engine::Scene scene;
    // From here on the pointers do not own anything: they refer to components that live in
    // `scene`.
    FakeDataManager* data = nullptr;
    FakeProfileManager* profile = nullptr;
    Store::SimpleStoreManager* store = nullptr;
    FakeShowSkinManager* showSkin = nullptr;
    FakeSettingsManager* settings = nullptr;
    FakeRunnerManager* runner = nullptr;
    FakeMainUI* ui = nullptr;
    FakeRunnerScreen* runnerScreen = nullptr;
    FakeStoreScreen* storeScreen = nullptr;
    Audio::SimpleAudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    FakeAdsManager* ads = nullptr;
    FakeTutorialManager* tutorials = nullptr;
    FakeAnalytics* analytics = nullptr;
    ManagersContainer* container = nullptr;
    GameManager* game = nullptr;

    // A constant signal is enough because only the length matters. It is set by the number of
    // samples, seconds times the sample rate, rounded down.
    static std::unique_ptr<engine::AudioClip> Tone(const char* name, float seconds) {
        engine::PcmData pcm;
        pcm.floats.assign(static_cast<std::size_t>(seconds * pcm.sampleRate), 0.1f);
        return engine::AudioClip::Create(name, std::move(pcm));
    }
    engine::AudioSource* Hit() const { return audio->GetDamages(); }
    engine::AudioSource* CoinsDrop() const { return audio->GetCoinsDroppings(); }

    void MakeConfigs() {
        sounds->runnerBackMusic = musicClip.get();
        sounds->damages = {hitClip.get()};
        sounds->coinsDroppings = {coinsClip.get()};
        sounds->uiButtons = {clickClip.get()};
        sounds->skinStoreJumping = {jumpClip.get()};
        // Three different durations, so a test can tell from the number alone which strength was
        // asked for.
        vibrate->lightClicks = 20;
        vibrate->defaultClicks = 60;
        vibrate->strongClicks = 150;
        // These two are the c and A of the reward table in the GameManager tests; round values
        // keep its sums easy to follow.
        run->coinsForLevel = 100;
        run->multiplierForAd = 3;
        run->lastLineralLevel = 20;
        // Two boss skins are the fewest that show both a step to the next one and the wrap back to
        // the first.
        skins->bossItems.resize(2);
        catalogue->skinsConfig = skins.get();
        settingsConfig->privacyPolicyURL = "https://duvevidi.example/privacy";
        config->runConfig = run.get();
        config->storeConfig = catalogue.get();
        config->vibrateConfig = vibrate.get();
        config->settingsConfig = settingsConfig.get();
    }

    template <class T> T* Add(engine::GameObject* go) { return go->AddComponent<T>(); }

    void MakeManagers() {
        engine::GameObject* go = scene.CreateGameObject("Managers");
        data = Add<FakeDataManager>(go);
        profile = Add<FakeProfileManager>(go);
        store = Add<Store::SimpleStoreManager>(go);
        showSkin = Add<FakeShowSkinManager>(go);
        settings = Add<FakeSettingsManager>(go);
        runner = Add<FakeRunnerManager>(go);
        ui = Add<FakeMainUI>(go);
        audio = Add<Audio::SimpleAudioManager>(go);
        audio->audioConfig = sounds.get();
        ads = Add<FakeAdsManager>(go);
        tutorials = Add<FakeTutorialManager>(go);
        analytics = Add<FakeAnalytics>(go);
        engine::GameObject* screens = scene.CreateGameObject("Screens");
        runnerScreen = Add<FakeRunnerScreen>(screens);
        storeScreen = Add<FakeStoreScreen>(screens);
        ui->runnerScreen = runnerScreen;
        ui->storeScreen = storeScreen;
        // Kept so that tests can watch the very source the game plays its music on.
        music = audio->GetRunnerBackMusic();

        container = Add<ManagersContainer>(go);
        container->dataManager = data;
        container->playerProfileManager = profile;
        container->mainUI = ui;
        container->runnerManager = runner;
        container->storeManager = store;
        container->showSkinManager = showSkin;
        container->settingsManager = settings;
        container->audioManager = audio;
        container->adsManager = ads;
        container->tutorialManager = tutorials;

        // The fields can still be set after the component is added, because Start waits for the
        // first frame. Analytics goes to the manager directly, not through the container.
        game = Add<GameManager>(scene.CreateGameObject("GameManager"));
        game->gameConfig = config.get();
        game->container = container;
        game->anlytics = analytics;
    }
};

// Gives each TEST_F a new world whose members can be used by name. Tests that need several worlds
// in a row create GameWorld themselves.
class GameManagerFixture : public ::testing::Test, public GameWorld {};

}  // namespace Duvevidi::testing
