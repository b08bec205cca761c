/*
 * Compares the passed levels with the configured run each time the end screen shows. Too early, it
 * keeps listening; on the exact count it moves on to the video button; past it, it completes at
 * once. The last two cases drop the end-screen handler, so later end screens are ignored.
 */
#include "game/tutorial/RunnerTutorial.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Tutorials {

void RunnerTutorial::StartState() {
    TavelTutorialState::StartState();
    RunnerActions().OnEndScreenShown.Remove(this, &RunnerTutorial::OnEndScreenShown);
    RunnerActions().OnEndScreenShown.Add(this, &RunnerTutorial::OnEndScreenShown);
}

void RunnerTutorial::OnEndScreenShown() {
    const int passed = GetContainer()->GetRunnerManager()->GetPassedLevelsCount();
    const int tutorialRun = GetGameConfig()->GetRunConfig()->GetTutorialRunningCount();
    engine::Log::Debug("OnRunnerEnd - running count: ", passed);
    // With a tutorial run of 3, a count of 2 waits for the next end screen, 4 completes with
    // nothing shown, and 3 goes on to the button.
    if (passed < tutorialRun) return;
    if (passed > tutorialRun) {
        RunnerActions().OnEndScreenShown.Remove(this, &RunnerTutorial::OnEndScreenShown);
        OnStateComplited.Invoke();
        return;
    }
    PointAtTheVideoButton();
}

void RunnerTutorial::PointAtTheVideoButton() {
    UI::IRunnerMainUI* screen = GetContainer()->GetMainUI()->GetRunnerUI();
    runnerVideoButton = screen->GetRunnerTutorialHelper()->GetTutorialVideoButton();
    RunnerActions().OnEndScreenShown.Remove(this, &RunnerTutorial::OnEndScreenShown);
    runnerMainUI = screen;
    screen->OnAdClicked.Add(this, &RunnerTutorial::OnAdClicked);
    // IsReadyOnStart is false, so the base StartState left the overlay alone and it has to be
    // shown here.
    ShowBack(true);  // a forced state
    Lift(*runnerVideoButton);
    ShowHand(runnerVideoButton->transform()->position());
}

void RunnerTutorial::OnAdClicked(Plenko::Ads::AdCompliteHandler) {
    engine::Log::Debug("OnAdClicked ");
    runnerMainUI->OnAdClicked.Remove(this, &RunnerTutorial::OnAdClicked);
    Return(*runnerVideoButton);
    HideHand();
    ShowBack(false);
    OnStateComplited.Invoke();
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::RunnerTutorial, "RunnerTutorial")

}  // namespace Duvevidi::Tutorials
