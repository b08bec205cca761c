/*
 * Exposes the anchors that screens name to reflection, and picks which end screen's video button a
 * tutorial gets.
 */
#include "game/tutorial/TutorialHelpers.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace Duvevidi::Tutorials {

void RunnerTutorialHelper::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("runButton", runButton);
    r.Field("runHint", runHint);
    r.Field("runnerVideoButton", runnerVideoButton);
    r.Field("finishVideoButton", finishVideoButton);
}

// The test looks at the finish button's stored home, not at its current parent, because lifting
// moves the button under the overlay. Without a finish button, without a home, or with the home
// inactive in the hierarchy, the lose screen's button is returned, and that may be null.
TutorialRunnerVideoButton* RunnerTutorialHelper::GetTutorialVideoButton() const {
    const engine::RectTransform* finishHome = finishVideoButton ? finishVideoButton->GetStartParent() : nullptr;
    if (finishHome && finishHome->gameObject()->activeInHierarchy()) return finishVideoButton.get();
    return runnerVideoButton.get();
}

void StoreTutorialHelper::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("tutorialUnlockButton", tutorialUnlockButton);
}

void OpenStoreTutorialHelper::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("storeTutorialButton", storeTutorialButton);
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::RunnerTutorialHelper, "RunnerTutorialHelper")
ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::StoreTutorialHelper, "StoreTutorialHelper")
ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::OpenStoreTutorialHelper, "OpenStoreTutorialHelper")

}  // namespace Duvevidi::Tutorials
