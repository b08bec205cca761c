#pragma once
// Marks an object whose renderers the fog culling may switch off when it is far away.
#include "engine/scene/Component.h"

namespace Duvevidi::Runner {

class FogEffectObject : public engine::Component {};

}  // namespace Duvevidi::Runner
