#pragma once
#include "engine/reflect/FieldOps.h"

namespace Duvevidi::Runner {

// An axis of a node: its right, up or forward direction.
enum class Direction { Right = 0, Up = 1, Forward = 2 };
ENGINE_ENUM_NAMES(Direction, "Right", "Up", "Forward")

}  // namespace Duvevidi::Runner
