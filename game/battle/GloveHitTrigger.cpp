/*
 * Registers the marker type, which adds nothing to a plain component.
 */
#include "game/battle/GloveHitTrigger.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Battle {

ENGINE_REGISTER_TYPE(GloveHitTrigger, "GloveHitTrigger")

}  // namespace Duvevidi::Battle
