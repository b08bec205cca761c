#pragma once
// Colliders without a body: each its own fixed collision object that follows its transform.
#include "engine/physics/bullet/BulletWorld.h"

namespace engine::physics_detail {

void RemoveStatic(ColliderRecord& collider, BulletWorld& world);
// Puts the collider into the world as a static object, with its current shape and pose.
void AddStatic(ColliderRecord& collider, BulletWorld& world);
// Follows the transform when it moved since the last look.
void PlaceStatic(ColliderRecord& collider);

}  // namespace engine::physics_detail
