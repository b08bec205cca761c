#pragma once
// How a sprite reacts to the sprite masks drawn in the same frame.
#include "engine/reflect/FieldOps.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
ENGINE_ENUM_NAMES(MaskInteraction, "None", "VisibleInsideMask", "VisibleOutsideMask")

}  // namespace engine
