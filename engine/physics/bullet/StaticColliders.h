#pragma once
// Colliders without a body: each its own fixed collision object that follows its transform.
#include <vector>

#include "engine/physics/bullet/BulletWorld.h"

namespace engine::physics_detail {

void RemoveStatic(ColliderRecord& collider, BulletWorld& world);
// Puts the colliders into the world as static objects, with their current shapes and poses,
// in the order that keeps the broadphase balanced however many come at once.
void AddStatics(const std::vector<ColliderRecord*>& colliders, BulletWorld& world);
// Follows the transform when it moved since the last look.
void PlaceStatic(ColliderRecord& collider);

}  // namespace engine::physics_detail
