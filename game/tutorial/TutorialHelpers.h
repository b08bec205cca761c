#pragma once
// How a tutorial finds its anchor on a screen made at run time: the screen carries a component
// that names the anchor.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialObject.h"

namespace Duvevidi::Tutorials {

// On the runner screen: the run area, and the video buttons of its two end screens.
class RunnerTutorialHelper : public engine::Component {
public:
    engine::Ref<TutorialRunButton> runButton;
    engine::Ref<engine::GameObject> runHint;  // the run area's own pointing hand, hidden while a tutorial points there
    engine::Ref<TutorialRunnerVideoButton> runnerVideoButton;  // on the lose screen
    engine::Ref<TutorialRunnerVideoButton> finishVideoButton;  // on the finish screen
    void Reflect(engine::Reflector& r) override;
    TutorialRunButton* GetTutorialRunButton() const { return runButton.get(); }
    // The video button of the end screen shown: the finish screen's while its card (the button's
    // home) is shown, else the lose screen's.
    TutorialRunnerVideoButton* GetTutorialVideoButton() const;
};

// On the store screen.
class StoreTutorialHelper : public engine::Component {
public:
    engine::Ref<TutorialUnlockButton> tutorialUnlockButton;
    void Reflect(engine::Reflector& r) override;
    TutorialUnlockButton* GetTutorialUnlockButton() const { return tutorialUnlockButton.get(); }
};

// Beside the button that opens the store; no tutorial reads it yet.
class OpenStoreTutorialHelper : public engine::Component {
public:
    engine::Ref<StoreTutorialButton> storeTutorialButton;
    void Reflect(engine::Reflector& r) override;
    StoreTutorialButton* GetStoreTutorialButton() const { return storeTutorialButton.get(); }
};

}  // namespace Duvevidi::Tutorials
