#pragma once
// Marks the object of a fighter's body collider as something a glove can hit. A glove belongs to
// the fighter whose marker is found among the glove's parents.
#include "engine/scene/Component.h"

namespace Duvevidi::Battle {

class GloveHitTrigger : public engine::Component {};

}  // namespace Duvevidi::Battle
