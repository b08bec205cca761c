#pragma once
// Whether anyone would hear of a trigger pair: its contacts go only to the components of each
// side's collider objects and body object, and only those whose type handles trigger contacts.
#include <cstdint>

#include "engine/physics/bullet/Records.h"

namespace engine::physics_detail {

// Some component on the part's collider objects or its body's object handles OnTriggerEnter or
// OnTriggerExit; worked out once per Bullet step `pass` for all of the part's pairs, as
// components come and go only between steps.
bool HearsTriggers(const Part& part, std::uint64_t pass);

}  // namespace engine::physics_detail
