#pragma once
// How a tutorial finds its anchor on a screen made at run time: the screen carries a component
// that names the anchor.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialObject.h"

namespace Duvevidi::Tutorials {

// On the runner screen.
class RunnerTutorialHelper : public engine::Component {
public:
    engine::Ref<TutorialRunnerVideoButton> runnerVideoButton;
    void Reflect(engine::Reflector& r) override;
    TutorialRunnerVideoButton* GetTutorialVideoButton() const { return runnerVideoButton.get(); }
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
