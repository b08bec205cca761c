#pragma once
// Waits for the end screen of the run the tutorial is for (the passed-levels count equals the
// run configuration's tutorialRunningCount), then lifts the end screen's video button and points
// at it until it is pressed. A player already past that run completes it silently.
#include "engine/core/Ref.h"
#include "game/core/records/AdComplite.h"
#include "game/tutorial/TavelTutorialState.h"

namespace Duvevidi::Tutorials {

class RunnerTutorial : public TavelTutorialState {
public:
    engine::Ref<UI::IRunnerMainUI> runnerMainUI;                 // set when triggered
    engine::Ref<TutorialRunnerVideoButton> runnerVideoButton;    // named by the runner screen

    void StartState() override;
    bool IsForceTutorial() const override { return true; }
    bool IsReadyOnStart() const override { return false; }

private:
    UI::IRunnerActions& RunnerActions() const { return *GetContainer()->GetMainUI()->GetRunnerActions(); }
    void OnEndScreenShown();
    void PointAtTheVideoButton();
    // The video itself is asked for by the flow controller, which hears the same press.
    void OnAdClicked(Plenko::Ads::AdCompliteHandler callback);
};

}  // namespace Duvevidi::Tutorials
