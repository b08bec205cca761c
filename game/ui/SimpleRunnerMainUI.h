#pragma once
// The runner screen of one level: the start screen with its tap area and its shop, skin and
// colour buttons, the progress bar, the battle bars, the finish and lose screens with the coin
// flight that leads to the next run, and the settings popup. It knows nothing of the managers:
// the flow controller calls it and it reports presses through its events.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/contracts/ui/IRunnerMainUI.h"
#include "game/ui/BattleUI.h"
#include "game/ui/ButtonDown.h"
#include "game/ui/CoinsGroupAnimations.h"
#include "game/ui/SettingUI.h"

namespace Duvevidi::UI {

class SimpleRunnerMainUI : public IRunnerMainUI {
public:
    // Start screen.
    engine::Ref<engine::GameObject> startScene;
    engine::Ref<engine::GameObject> tapContent;
    engine::Ref<engine::Text> tapText;
    engine::Ref<ButtonDown> tapButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> colorButton;
    engine::Ref<engine::Button> skinButton;
    // Run and battle.
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::Text> progressLevelText;
    engine::Ref<engine::Image> runningProgressImage;
    engine::Ref<BattleUI> battleUI;
    // End screens: the finish screen of a won level and the lose screen, each with a video button.
    engine::Ref<engine::GameObject> finishScreen;
    engine::Ref<CoinsGroupAnimations> coinsGroupAnimations;
    engine::Ref<engine::Text> friendsText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::Text> adText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> winAdButton;  // the finish screen's video: the multiplied reward, then on
    engine::Ref<engine::Text> winAdText;      // its label: the coins the video adds
    engine::Ref<engine::Button> adButton;     // the lose screen's video: the reward, then the level again
    engine::Ref<engine::GameObject> loseeScreen;
    engine::Ref<engine::Text> loseCoinsText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<CoinsGroupAnimations> coinsGroupAnimationsLost;
    float coinAnimationTime = 1.2f;
    // Settings.
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<SettingUI> settingsUI;

    engine::Ref<engine::Transform> coinTransform;  // where flying coins go
    int colorNumber = 0;  // position in unlockedColorsIndexes of the colour last picked
    std::shared_ptr<SettingsData> settingsData;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    void Init(std::shared_ptr<StoreData> storeData, LevelData levelData) override;
    void SetSettingsData(std::shared_ptr<SettingsData> settingsData) override;
    void Continue() override;
    void OpenLostScreen() override;
    void SetCoinTransform(engine::Transform* coinTransform) override;
    void OpenBattlerUI() override;
    void CloseBattlerUI() override;
    void SetBattleResult(BattleRestult battleRestult) override;
    void SetResult(RunnerRestult runnerRestult, LevelData levelData) override;
    void SetResultOnEnd(RunnerRestult runnerRestult, LevelData levelData, BattleRestult battleRestult) override;

    // The end screens' buttons and the tap label, together.
    void TriggerButtons(bool isOn);
    // The coin flight to the counter, then OnNextButton(next).
    engine::Routine CoinsAnimations(float updTime, bool win, bool next);

private:
    void OnTap();
    void OnColorClick();
    void OnShopClick() { OnShopButton.Invoke(); }
    void OnSkinClick() { OnShowSkinButton.Invoke(); }
    void OnNextClick();
    void OnContinueClick();
    void OnAdClick() { WatchVideo(false); }
    void OnWinAdClick() { WatchVideo(true); }
    // The video's outcome does not matter here: its reward is booked before the callback comes.
    // A win goes on to the next level, a loss plays the level again.
    void WatchVideo(bool win);
    void OnSettingsClick();
    void OnSettingsClose();
    void OnSettingsChanged();
    void OnPrivacyPolicy() { OnPrivacyPolicyButton.Invoke(); }
    // Raises OnStartNextButton and flies the coins.
    void LeaveEndScreen(bool win, bool next);
    // Button clicks follow the player's sound switch.
    void ApplySoundSwitch();
};

}  // namespace Duvevidi::UI
