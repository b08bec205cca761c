/*
 * Registers the hand under its type name; the class adds nothing to its base.
 */
#include "game/tutorial/TutorialsHand.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::TutorialsHand, "TutorialsHand")
