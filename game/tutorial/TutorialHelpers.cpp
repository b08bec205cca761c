/*
 * Exposes the anchor reference of three screen components under a string name and registers the
 * components by type name. Each Reflect runs the base component's own first and then offers its
 * one field, the same reference the getter in the header hands out as a plain pointer.
 */
#include "game/tutorial/TutorialHelpers.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Tutorials {

void RunnerTutorialHelper::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("runnerVideoButton", runnerVideoButton);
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
