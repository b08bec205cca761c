/*
 * Reflects a group's name, index and states; as a plain struct it has no base to reflect first.
 */
#include "game/tutorial/TutorialStateGroup.h"

#include "engine/reflect/Reflector.h"

namespace Plenko::Tutorials {

void TutorialStateGroup::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("tutorialGroupIndex", tutorialGroupIndex);
    r.Field("tutorialStates", tutorialStates);
}

}  // namespace Plenko::Tutorials
