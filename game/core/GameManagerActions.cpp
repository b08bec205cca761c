// The game manager's answers to the player's presses, the adverts, the settings, the obstacle
// feedback and the tutorial progress.
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "game/core/GameManager.h"
#include "game/core/LevelRewards.h"
#include "game/core/StoreChoice.h"
#include "game/core/config/Vibration.h"

namespace Duvevidi {

using Plenko::Ads::AdCompliteHandler;
using Plenko::Ads::AdCompliteType;

// Turns presses, advert outcomes, settings changes and tutorial events into changes of the shared
// player, store and settings records, and into calls to the screen, the audio and the analytics.
// Records are changed in memory first and saved after, so a save holds the new values. Skin
// choices must pass CopySkinChoice before they are shown or stored. The tutorial goes round in a
// loop: OnSplashComplited starts the stored group, and OnTutorialGroupComplited starts the next
// one until none is left.
void GameManager::OnPlayerCollectCoin(Player::IPlayerManager*, Runner::CoinManager*) {
    // Coins vibrate whatever the vibration switch says.
    Vibration::Vibrate(gameConfig->GetVibrateConfig()->lightClicks);
    AddCoins(1);
    Player()->Update(true);
    SavePlayer();
}

void GameManager::OnPlayerDataUpdated(std::shared_ptr<PlayerData> playerData, bool force) {
    MainUI().SetPlayerData(playerData, force);
    // The store screen is optional: without one, only the main UI gets the record.
    if (UI::IStoreMainUI* store = MainUI().GetStoreUI()) store->SetPlayerData(playerData);
}

bool GameManager::CopySkinChoice(const SkinParameters& skin) {
    StoreData& store = *StoreRecord();
    // The whole choice is checked before the first index is written, so a refused one leaves the
    // record as it was. An accepted one changes only memory; saving is left to the caller.
    if (!StoreChoice::Allowed(store, skin)) {
        engine::Log::Warning("skin choice refused: ", StoreChoice::Refusal(store, skin));
        return false;
    }
    store.skinIndex = skin.skinIndex;
    store.colorIndex = skin.colorIndex;
    store.itemIndex = skin.itemIndex;
    return true;
}

void GameManager::OnStoreSkinChoosed(SkinParameters skin) {
    if (CopySkinChoice(skin)) SaveStore();
}

void GameManager::OnRunnerSkinChoosed(SkinParameters skin) {
    engine::Log::Warning("GetRunnerActions OnSkinChoosed ", skin.itemIndex);
    if (!CopySkinChoice(skin)) return;
    // SetColor is handed the store record, so the choice has to be copied into it first. A refused
    // choice has already returned and recolours nothing.
    RunnerManager().SetColor(StoreRecord(), gameConfig->GetStoreConfig());
    SaveStore();
}

void GameManager::OnRunnerTap(LevelData level) {
    RunnerManager().TapRunner();
    // OnLevelStart takes no arguments: the coins and the level number have to be in these shared
    // parameters before it is called.
    Analytics::DuvevidiParams& params = anlytics->GetParams();
    params.coins = Player()->coins;
    params.levelNumber = level.number;
    anlytics->OnLevelStart();
}

void GameManager::OnRunnerNext(bool next) {
    OnRunnerNextButton(next);
    // Read after the button is handled, so coins changed there are counted.
    anlytics->GetParams().coins = Player()->coins;
}

void GameManager::OnPrivacyPolicyClicked() {
    const SettingsConfig* settingsConfig = gameConfig->GetSettingsConfig();
    if (!settingsConfig) {
        engine::Log::Warning("the game configuration has no settingsConfig: no privacy policy to open");
        return;
    }
    engine::Browser::OpenURL(settingsConfig->GetPrivacyPolicyURL());
}

void GameManager::OnSettingsChanged() {
    // Only the music needs applying here. The sound and vibration switches are read at each hit in
    // OnRunnerDamage and count from the next one.
    OnSettingsDataChanged();
    Data().SaveSettingsData(Settings());
}

void GameManager::OnRunnerAdClicked(AdCompliteHandler uiCallback) {
    // The video may end after this manager is gone: then only the screen hears of it.
    engine::Ref<GameManager> self(this);
    container->adsManager->ShowRevardedVideo(AdCompliteHandler([self, uiCallback](AdCompliteType outcome) {
        if (self) self->OnEndScreenVideo(outcome, uiCallback);
        else if (uiCallback) uiCallback(outcome);
    }));
    // Reports the press, whatever becomes of the video.
    anlytics->OnRevardedVideoButtonClicked("get_x3_coins");
}

void GameManager::OnEndScreenVideo(AdCompliteType outcome, const AdCompliteHandler& uiCallback) {
    if (outcome == AdCompliteType::Success) {
        const float multiplier = RunnerManager().GetBattleRestult().multiplier;
        // Only a video watched to success pays. With an advert multiplier of 3, 100 coins for the
        // level and a battle multiplier of 1.3, this adds (3 - 1) × 130 = 260 coins.
        AddCoins(LevelRewards::EndScreenVideo(Run().GetMultiplierForAd(), Run().GetCoinsForLevel(), multiplier));
        SavePlayer();
    }
    // The screen hears of every outcome, and after the payment, so it finds the new sum if it
    // reads the coins.
    if (uiCallback) uiCallback(outcome);
}

void GameManager::OnAdsEvents() {
    Plenko::Ads::IAdsManager& ads = *container->adsManager;
    // Calling this method again leaves one handler per event, so a click is not reported twice.
    SubscribeOnce(ads.OnRewardedClicked, &GameManager::OnRewardedClicked);
    SubscribeOnce(ads.OnRewardedEnded, &GameManager::OnRewardedEnded);
    SubscribeOnce(ads.OnRewardedVideoAvailabilityChangedEvent, &GameManager::OnRewardedVideoAvailabilityChanged);
}

void GameManager::OnRewardedClicked() { anlytics->OnRewardedClicked(); }
void GameManager::OnRewardedEnded() { anlytics->OnRewardedEnded(); }
void GameManager::OnRewardedVideoAvailabilityChanged(bool available) {
    anlytics->OnRewardedVideoAvailabilityChangedEvent(available);
}

void GameManager::OnRunnerDamage(int obstacleId) {
    if (Settings()->vibrationIsOn) Vibration::Vibrate(gameConfig->GetVibrateConfig()->defaultClicks);
    if (Settings()->soundIsOn) {
        Audio::IAudioManager& audio = *container->audioManager;
        if (engine::AudioSource* hit = audio.GetDamages()) {
            hit->Play();
            // The coin sound is tied to the hit's source: without that source neither is played.
            audio.PlaeyAfter(hit, audio.GetCoinsDroppings(), 0.0f);
        }
    }
    // Reported even with sound and vibration switched off.
    anlytics->OnHitObstacle(obstacleId);
}

void GameManager::OnSettingsDataChanged() {
    if (Settings()->musicIsOn) {
        StartMusicIfSilent();
    } else if (engine::AudioSource* music = container->audioManager->GetRunnerBackMusic()) {
        music->Stop();
    }
}

void GameManager::StartMusicIfSilent() {
    engine::AudioSource* music = container->audioManager->GetRunnerBackMusic();
    // This runs on settings changes too, so a track already playing is left alone; otherwise
    // changing another switch would start the music over.
    if (!music || music->isPlaying()) return;
    music->loop = true;
    music->Play();
}

void GameManager::OnSplashComplited() {
    const std::shared_ptr<TutorialStateData> progress = Data().GetTutorialState();
    ManagersContainer::TutorialManager& tutorials = Tutorials();
    // With all groups done, the tutorial is hidden and no handler is subscribed.
    if (progress->IsComplited(tutorials.GetGroupsCount())) {
        tutorials.Hide();
        return;
    }
    // Both handlers are in place before StartState, so a state that completes at once is still
    // heard and saved.
    SubscribeOnce(tutorials.OnStateComplited, &GameManager::OnTutorialStateComplited);
    SubscribeOnce(tutorials.OnGroupComplited, &GameManager::OnTutorialGroupComplited);
    // The stored group starts here, as a completed group starts the next one.
    tutorials.Init(progress, gameConfig.get(), container.get());
    tutorials.StartState();
}

void GameManager::OnTutorialStateComplited(std::shared_ptr<TutorialStateData> data) { Data().SaveTutorialState(data); }

void GameManager::OnTutorialGroupComplited(std::shared_ptr<TutorialStateData> data) {
    const std::shared_ptr<TutorialStateData> next = data->GetNext();
    ManagersContainer::TutorialManager& tutorials = Tutorials();
    if (next->IsComplited(tutorials.GetGroupsCount())) {
        tutorials.OnStateComplited.Remove(this, &GameManager::OnTutorialStateComplited);
        tutorials.Hide();
    } else {
        tutorials.Init(next, gameConfig.get(), container.get());
        tutorials.StartState();
    }
    // Saved in both branches. After the last group this stores the finished progress, by which
    // OnSplashComplited hides the tutorial at the next start.
    Data().SaveTutorialState(next);
}

}  // namespace Duvevidi
