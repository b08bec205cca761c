/*
 * Registers the plain player profile manager under its type name.
 */
#include "game/core/managers/SimplePlayerProfileManager.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Duvevidi::SimplePlayerProfileManager, "SimplePlayerProfileManager")
