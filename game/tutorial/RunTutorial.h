#pragma once
// Dims the screen, lifts the runner screen's run area above the overlay and points at it until
// the player's first press there starts the run. A player who has already finished a level (a
// progress record saved before this tutorial existed) completes it silently.
#include "engine/core/Ref.h"
#include "game/core/records/LevelData.h"
#include "game/tutorial/TavelTutorialState.h"

namespace Duvevidi::Tutorials {

class RunnerTutorialHelper;

class RunTutorial : public TavelTutorialState {
public:
    engine::Ref<TutorialRunButton> runButton;             // named by the runner screen when started
    engine::Ref<Runner::IRunnerManager> runnerManager;  // set when started

    void StartState() override;
    bool IsForceTutorial() const override { return true; }
    bool IsReadyOnStart() const override { return true; }

private:
    UI::IRunnerActions& RunnerActions() const { return *GetContainer()->GetMainUI()->GetRunnerActions(); }
    const RunnerTutorialHelper* Helper() const;
    // The run area of the runner screen shown, or null when there is none.
    TutorialRunButton* FindRunButton() const;
    void ShowRunHint(bool shown) const;
    // The runner hub's tap: the run area's press, heard after the flow controller started the run.
    void OnRunnerTap(LevelData level);
};

}  // namespace Duvevidi::Tutorials
