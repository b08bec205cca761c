#pragma once
// Dims the screen, lifts the run button above the overlay and points at it until the next run
// is built.
#include "engine/core/Ref.h"
#include "game/tutorial/TavelTutorialState.h"

namespace Duvevidi::Tutorials {

class RunTutorial : public TavelTutorialState {
public:
    engine::Ref<TutorialRunButton> runButton;
    engine::Ref<Runner::IRunnerManager> runnerManager;  // set when started

    void Reflect(engine::Reflector& r) override;
    void StartState() override;
    bool IsForceTutorial() const override { return true; }
    bool IsReadyOnStart() const override { return true; }

private:
    void OnStartRun();
};

}  // namespace Duvevidi::Tutorials
