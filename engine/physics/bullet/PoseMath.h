#pragma once
// Reading poses from transforms for the physics world.
#include <cstdint>
#include <limits>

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
// The same, for poses given as origin and rotation (btTransform::getRotation of each).
bool PosesDiffer(const btVector3& originA, const btQuaternion& rotationA, const btVector3& originB,
                 const btQuaternion& rotationB);

// A transform's world rotation as a Bullet frame of it gives it back (WorldPose(t).getRotation(),
// not quite the rotation put in), kept for the last rotation asked about: a body that does not
// turn asks about the same one every step.
class RotationReadBack {
public:
    const btQuaternion& Of(const Quat& rotation);

private:
    Quat from_{std::numeric_limits<float>::quiet_NaN(), 0, 0, 0};  // matches no rotation
    btQuaternion back_;
};

}  // namespace engine::physics_detail
