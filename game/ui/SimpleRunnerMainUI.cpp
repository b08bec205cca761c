/*
 * Turns button presses into the screen's events and carries out what the flow controller asks of
 * the screen. Awake puts the parts into their resting look and hooks up the handlers; Init fills
 * in the level, and a tap clears the start look before it is reported. The settings record is
 * shared with the popup, which edits it in place, so a change is first applied to the click sounds
 * and then passed on. TriggerButtons is the common switch by which a press that leaves a state
 * shuts off the buttons that could leave it again.
 */
#include "game/ui/SimpleRunnerMainUI.h"

#include <string>
#include <utility>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISounds.h"
#include "game/presentation/AnimationTextUI.h"

namespace Duvevidi::UI {
namespace {

constexpr float kProgressTweenTime = 0.25f;

}  // namespace

// coinTransform, colorNumber and settingsData are not listed: code sets them while the screen
// runs.
void SimpleRunnerMainUI::Reflect(engine::Reflector& r) {
    IRunnerMainUI::Reflect(r);
    r.Field("startScene", startScene);
    r.Field("tapContent", tapContent);
    r.Field("tapText", tapText);
    r.Field("tapButton", tapButton);
    r.Field("shopButton", shopButton);
    r.Field("colorButton", colorButton);
    r.Field("skinButton", skinButton);
    r.Field("progressBar", progressBar);
    r.Field("progressLevelText", progressLevelText);
    r.Field("runningProgressImage", runningProgressImage);
    r.Field("battleUI", battleUI);
    r.Field("finishScreen", finishScreen);
    r.Field("coinsGroupAnimations", coinsGroupAnimations);
    r.Field("friendsText", friendsText);
    r.Field("coinsText", coinsText);
    r.Field("multiplierText", multiplierText);
    r.Field("adText", adText);
    r.Field("levelText", levelText);
    r.Field("nextButton", nextButton);
    r.Field("winAdButton", winAdButton);
    r.Field("winAdText", winAdText);
    r.Field("adButton", adButton);
    r.Field("loseeScreen", loseeScreen);
    r.Field("loseCoinsText", loseCoinsText);
    r.Field("continueButton", continueButton);
    r.Field("coinsGroupAnimationsLost", coinsGroupAnimationsLost);
    r.Field("coinAnimationTime", coinAnimationTime);
    r.Field("settingsButton", settingsButton);
    r.Field("settingsUI", settingsUI);
}

// Reads runConfig and nearly every widget without a check, so all of them must be set before the
// screen wakes.
void SimpleRunnerMainUI::Awake() {
    adText->text = "X" + std::to_string(runConfig->GetMultiplierForAd());
    finishScreen->SetActive(false);
    loseeScreen->SetActive(false);
    tapText->gameObject()->SetActive(true);
    battleUI->SetMainHealt(1);
    battleUI->SetEnemyHealt(1);
    battleUI->Close();
    tapButton->OnDown = engine::Delegate<>(this, &SimpleRunnerMainUI::OnTap);
    settingsUI->Close();
    settingsUI->OnCloseButton.Add(this, &SimpleRunnerMainUI::OnSettingsClose);
    settingsButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnSettingsClick));
    settingsUI->OnPrivacyPolicyButton.Add(this, &SimpleRunnerMainUI::OnPrivacyPolicy);
    colorButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnColorClick));
    shopButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnShopClick));
    skinButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnSkinClick));
    nextButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnNextClick));
    continueButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnContinueClick));
    adButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnAdClick));
    winAdButton->onClick.AddListener(engine::Delegate<>(this, &SimpleRunnerMainUI::OnWinAdClick));
}

// The record is moved into the base call, so the storeData parameter must not be used after it.
// Resetting colorNumber makes the first press of the colour button pick the second unlocked
// colour.
void SimpleRunnerMainUI::Init(std::shared_ptr<StoreData> storeData, LevelData levelData) {
    IRunnerMainUI::Init(std::move(storeData), levelData);
    colorNumber = 0;
    progressBar->SetActive(true);
    TriggerButtons(true);
    progressLevelText->text = std::to_string(levelData.number);
    runningProgressImage->fillAmount = 0;
}

// The popup gets the same record, not a copy, so its edits are visible here through settingsData.
// The sound switch is applied at once, without waiting for the popup to be opened.
void SimpleRunnerMainUI::SetSettingsData(std::shared_ptr<SettingsData> record) {
    settingsData = std::move(record);
    settingsUI->Init(settingsData);
    ApplySoundSwitch();
}

// Hides only the lose screen; the buttons keep the state TriggerButtons last gave them.
void SimpleRunnerMainUI::Continue() { loseeScreen->SetActive(false); }

// Brings the lose screen up with the coin text it already has and without raising
// OnEndScreenShown, unlike SetResultOnEnd.
void SimpleRunnerMainUI::OpenLostScreen() {
    loseeScreen->SetActive(true);
    TriggerButtons(true);
}

// Must be called before an end screen is left: CoinsAnimations reads this target's position on
// each frame.
void SimpleRunnerMainUI::SetCoinTransform(engine::Transform* target) { coinTransform = target; }

// The progress bar stays hidden after CloseBattlerUI; only Init shows it again.
void SimpleRunnerMainUI::OpenBattlerUI() {
    progressBar->SetActive(false);
    battleUI->Open();
}

void SimpleRunnerMainUI::CloseBattlerUI() { battleUI->Close(); }

void SimpleRunnerMainUI::SetBattleResult(BattleRestult battleRestult) {
    battleUI->SetMainHealt(battleRestult.mainHealt01);
    battleUI->SetEnemyHealt(battleRestult.enemyHealt01);
}

// The tween starts from the fill shown now, not from the last target. If the bar stands at 0.35 on
// its way to 0.5 when 0.6 arrives, the new tween runs from 0.35 to 0.6.
void SimpleRunnerMainUI::SetResult(RunnerRestult runnerRestult, LevelData) {
    Plenko::AnimationTextUI::WriteValue(runningProgressImage, runningProgressImage->fillAmount,
                                        runnerRestult.runValue01, kProgressTweenTime);
}

void SimpleRunnerMainUI::TriggerButtons(bool isOn) {
    continueButton->gameObject()->SetActive(isOn);
    tapText->gameObject()->SetActive(isOn);
    nextButton->gameObject()->SetActive(isOn);
    winAdButton->gameObject()->SetActive(isOn);
    adButton->gameObject()->SetActive(isOn);
}

// The start look goes before the event is raised, so listeners find the screen ready for the run.
// No method of this class shows tapContent or startScene again.
void SimpleRunnerMainUI::OnTap() {
    tapContent->SetActive(false);
    startScene->SetActive(false);
    TriggerButtons(false);
    OnTapButton.Invoke();
}

// Steps through the unlocked colours from the second one on, whatever colour is worn.
void SimpleRunnerMainUI::OnColorClick() {
    if (unlockedColorsIndexes.empty()) return;
    // With unlocked indexes {0, 2, 5} the presses give 2, 5, 0 and so on. With a single entry the
    // position wraps to 0 at once and the same colour is reported again.
    if (++colorNumber >= static_cast<int>(unlockedColorsIndexes.size())) colorNumber = 0;
    skinParameters.colorIndex = unlockedColorsIndexes[static_cast<std::size_t>(colorNumber)];
    OnSkinChoosed.Invoke(skinParameters);
}

void SimpleRunnerMainUI::OnSettingsClick() {
    settingsUI->Open(engine::Delegate<>(this, &SimpleRunnerMainUI::OnSettingsChanged));
}

void SimpleRunnerMainUI::OnSettingsClose() { settingsUI->Close(); }

// The click sounds follow the record before listeners hear of the change.
void SimpleRunnerMainUI::OnSettingsChanged() {
    ApplySoundSwitch();
    OnSettingsDataChanged.Invoke();
}

// Does nothing until SetSettingsData has supplied a record.
void SimpleRunnerMainUI::ApplySoundSwitch() {
    if (settingsData) scene()->GetSubsystem<engine::UISounds>().muted(!settingsData->soundIsOn);
}

ENGINE_REGISTER_TYPE(SimpleRunnerMainUI, "SimpleRunnerMainUI")

}  // namespace Duvevidi::UI
