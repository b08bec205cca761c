/*
 * Registers the plain show-skin manager under its type name.
 */
#include "game/core/managers/SimpleShowSkinManager.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Duvevidi::SimpleShowSkinManager, "SimpleShowSkinManager")
