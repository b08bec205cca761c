// The runner screen's end: the finish and lose screens, and the coin flight that leaves them.
#include <cstdio>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"
#include "game/core/LevelRewards.h"
#include "game/ui/SimpleRunnerMainUI.h"

namespace Duvevidi::UI {
namespace {

constexpr float kWaitAfterFlight = 1.0f;

// Shortest form of up to 7 significant digits: 1.5 gives "1.5", 2 gives "2".
std::string GeneralFloat(float value) {
    // Seven digits with sign, point and exponent, such as -1.234567e+38, take 13 characters, so
    // the buffer has room to spare.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

void SimpleRunnerMainUI::SetResultOnEnd(RunnerRestult runnerRestult, LevelData levelData, BattleRestult battleRestult) {
    levelText->text = "Level " + std::to_string(runnerRestult.level);
    const int coinsForLevel = runConfig->GetCoinsForLevel();
    if (battleRestult.isWin) {
        friendsText->text = std::to_string(runnerRestult.cFriends) + "/" + std::to_string(levelData.friends);
        coinsText->text = "+ " + std::to_string(coinsForLevel);
        multiplierText->text = " x " + GeneralFloat(battleRestult.multiplier);
        // The same sum the flow controller adds when the video was watched.
        const int videoCoins = LevelRewards::EndScreenVideo(runConfig->GetMultiplierForAd(), coinsForLevel, battleRestult.multiplier);
        winAdText->text = "+ " + std::to_string(videoCoins);
        finishScreen->SetActive(true);
    } else {
        // The same sum the flow controller credits for the covered road.
        loseCoinsText->text = "+ " + std::to_string(LevelRewards::LostOnRoad(runnerRestult.runValue01, coinsForLevel));
        loseeScreen->SetActive(true);
    }
    // OnTap hid these buttons for the run; without this call the end screen would offer no way on.
    TriggerButtons(true);
    OnEndScreenShown.Invoke();
}

void SimpleRunnerMainUI::OnNextClick() {
    TriggerButtons(false);
    LeaveEndScreen(true, true);
}

void SimpleRunnerMainUI::OnContinueClick() {
    TriggerButtons(false);
    LeaveEndScreen(false, false);
}

// The video may end after this screen is gone, so the callback holds a Ref and does nothing once
// the screen is destroyed.
void SimpleRunnerMainUI::WatchVideo(bool win) {
    TriggerButtons(false);
    engine::Ref<SimpleRunnerMainUI> self(this);
    OnAdClicked.Invoke(Plenko::Ads::AdCompliteHandler([self, win](Plenko::Ads::AdCompliteType) {
        if (self) self->LeaveEndScreen(win, win);
    }));
}

void SimpleRunnerMainUI::LeaveEndScreen(bool win, bool next) {
    OnStartNextButton.Invoke();
    StartRoutine(CoinsAnimations(coinAnimationTime, win, next));
}

// updTime is a divisor and must be above 0.
engine::Routine SimpleRunnerMainUI::CoinsAnimations(float updTime, bool win, bool next) {
    CoinsGroupAnimations& group = win ? *coinsGroupAnimations : *coinsGroupAnimationsLost;
    group.gameObject()->SetActive(true);
    float t = 0;
    group.Init();
    while (t <= updTime) {
        // The argument runs from 0 towards 2: with updTime 1.2 it is 1 at 0.6 seconds. The target
        // is read anew on each frame, so the coins follow it if it moves.
        group.Move(2.0f * t / updTime, coinTransform->position());
        t += engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    co_await engine::WaitForSeconds(kWaitAfterFlight);
    OnNextButton.Invoke(next);
}

}  // namespace Duvevidi::UI
