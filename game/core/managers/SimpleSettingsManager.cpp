/*
 * Registers the plain settings manager under its type name.
 */
#include "game/core/managers/SimpleSettingsManager.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Duvevidi::SimpleSettingsManager, "SimpleSettingsManager")
