#pragma once
// Reading poses from transforms for the physics world.
#include <cstdint>

#include "engine/physics/bullet/BulletMath.h"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

// The newest pose stamp of `t` and its parents, stopping before `stop` (the whole chain when
// null): it changes exactly when the pose of `t` relative to `stop` may have changed.
std::uint64_t ChainStamp(const Transform& t, const Transform* stop = nullptr);

// World position and rotation (no scale).
btTransform WorldPose(const Transform& t);
struct ColliderRecord;
// Where a collider's shape is in the world, as its transform is now.
btTransform ShapeWorldPose(const ColliderRecord& collider);

// Whether two poses differ by more than rounding.
bool PosesDiffer(const btTransform& a, const btTransform& b);

}  // namespace engine::physics_detail
