/*
 * Holds the player at the run button: StartState puts the button and the hand on the overlay,
 * which the base StartState has already shown, and OnStartRun undoes this and reports completion.
 */
#include "game/tutorial/RunTutorial.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Tutorials {

void RunTutorial::Reflect(engine::Reflector& r) {
    TavelTutorialState::Reflect(r);
    r.Field("runButton", runButton);
}

void RunTutorial::StartState() {
    TavelTutorialState::StartState();
    runnerManager = GetContainer()->GetRunnerManager();
    Lift(*runButton);  // a forced state
    ShowHand(runButton->transform()->position());
    // Removing first leaves one handler, not two, if the state is started again.
    runnerManager->OnStartRun.Remove(this, &RunTutorial::OnStartRun);
    runnerManager->OnStartRun.Add(this, &RunTutorial::OnStartRun);
}

void RunTutorial::OnStartRun() {
    engine::Log::Debug("OnStart Runn");
    runnerManager->OnStartRun.Remove(this, &RunTutorial::OnStartRun);
    Return(*runButton);
    HideHand();
    ShowBack(false);
    OnStateComplited.Invoke();
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::RunTutorial, "RunTutorial")

}  // namespace Duvevidi::Tutorials
