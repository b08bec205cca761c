/*
 * Holds the code shared by the anchors a tutorial lifts and registers the concrete kinds. `parent`
 * is reflected once here, and the kinds inherit that because they add no members of their own.
 */
#include "game/tutorial/TutorialObject.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Tutorials {

// Pure virtual in the header yet defined here, because the destructor of each kind calls it.
TutorialObject::~TutorialObject() = default;

void TutorialObject::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("parent", parent);
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::TutorialRunButton, "TutorialRunButton")
ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::TutorialRunnerVideoButton, "TutorialRunnerVideoButton")
ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::TutorialUnlockButton, "TutorialUnlockButton")
ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::StoreTutorialButton, "StoreTutorialButton")
ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::TutorialStarObject, "TutorialStarObject")

}  // namespace Duvevidi::Tutorials
