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
    if (!runButton) {
        engine::Log::Warning("RunTutorial: the runner screen names no run area; the tutorial waits for the first tap");
        return;
    }
    Lift(*runButton);  // a forced state
    ShowHand(runButton->transform()->position());
}

TutorialRunButton* RunTutorial::FindRunButton() const {
    const UI::IRunnerMainUI* screen = GetContainer()->GetMainUI()->GetRunnerUI();
    const RunnerTutorialHelper* helper = screen ? screen->GetRunnerTutorialHelper() : nullptr;
    return helper ? helper->GetTutorialRunButton() : nullptr;
}

void RunTutorial::OnRunnerTap(LevelData) {
    engine::Log::Debug("OnStart Runn");
    RunnerActions().OnRunnerTap.Remove(this, &RunTutorial::OnRunnerTap);
    if (runButton) {
        Return(*runButton);
        runButton->transform()->SetAsFirstSibling();  // under the start screen's buttons again
    }
    HideHand();
    ShowBack(false);
    OnStateComplited.Invoke();
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::RunTutorial, "RunTutorial")

}  // namespace Duvevidi::Tutorials
