/*
 * Teaches the first run: StartState dims the screen, lifts the run area and waits for the runner
 * tap, and OnRunnerTap undoes this and reports completion. The run area and its hint come from the
 * helper on the runner screen, and either may be missing. The tap is subscribed before the run
 * area is looked up, so the tutorial can finish without one.
 */
#include "game/tutorial/RunTutorial.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Tutorials {

void RunTutorial::StartState() {
    runnerManager = GetContainer()->GetRunnerManager();
    if (runnerManager->GetPassedLevelsCount() > 0) {
        OnStateComplited.Invoke();
        return;
    }
    TavelTutorialState::StartState();
    RunnerActions().OnRunnerTap.Remove(this, &RunTutorial::OnRunnerTap);
    RunnerActions().OnRunnerTap.Add(this, &RunTutorial::OnRunnerTap);
    runButton = FindRunButton();
    ShowRunHint(false);  // one hand on the screen: the tutorial's
    if (!runButton) {
        engine::Log::Warning("RunTutorial: the runner screen names no run area; the tutorial waits for the first tap");
        return;
    }
    Lift(*runButton);  // a forced state
    ShowHand(runButton->transform()->position());
}

const RunnerTutorialHelper* RunTutorial::Helper() const {
    const UI::IRunnerMainUI* screen = GetContainer()->GetMainUI()->GetRunnerUI();
    return screen ? screen->GetRunnerTutorialHelper() : nullptr;
}

TutorialRunButton* RunTutorial::FindRunButton() const {
    const RunnerTutorialHelper* helper = Helper();
    return helper ? helper->GetTutorialRunButton() : nullptr;
}

void RunTutorial::ShowRunHint(bool shown) const {
    const RunnerTutorialHelper* helper = Helper();
    if (helper && helper->runHint) helper->runHint->SetActive(shown);
}

void RunTutorial::OnRunnerTap(LevelData) {
    engine::Log::Debug("OnStart Runn");
    RunnerActions().OnRunnerTap.Remove(this, &RunTutorial::OnRunnerTap);
    if (runButton) {
        Return(*runButton);
        runButton->transform()->SetAsFirstSibling();  // under the start screen's buttons again
    }
    HideHand();
    ShowRunHint(true);
    ShowBack(false);
    // Raised last because the manager counts the state inside this call and may report the group
    // done; a next state started from there could already be using the overlay and hand hidden
    // above.
    OnStateComplited.Invoke();
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::RunTutorial, "RunTutorial")

}  // namespace Duvevidi::Tutorials
