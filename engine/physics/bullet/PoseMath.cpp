/*
 * Turns scene transforms into Bullet poses and tells whether a pose has moved. Chain stamps show
 * cheaply that something may have changed, the comparisons show whether two poses really differ,
 * and the read-back keeps the last rotation's trip through a matrix.
 */
#include "engine/physics/bullet/PoseMath.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Records.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {

std::uint64_t ChainStamp(const Transform& t, const Transform* stop) {
    std::uint64_t newest = 0;
    for (const Transform* p = &t; p && p != stop; p = p->parent()) newest = std::max(newest, p->poseStamp());
    return newest;
}

btTransform WorldPose(const Transform& t) { return ToBt(t.position(), t.rotation()); }

btTransform ShapeWorldPose(const ColliderRecord& c) {
    return WorldPose(*c.collider->transform()) * btTransform(btQuaternion::getIdentity(), ToBt(c.center));
}

bool PosesDiffer(const btTransform& a, const btTransform& b) {
    return PosesDiffer(a.getOrigin(), a.getRotation(), b.getOrigin(), b.getRotation());
}

bool PosesDiffer(const btVector3& originA, const btQuaternion& rotationA, const btVector3& originB,
                 const btQuaternion& rotationB) {
    constexpr btScalar kEpsilon = 1e-6f;
    if ((originA - originB).length2() > kEpsilon * kEpsilon) return true;
    // A quaternion and its negative are the same rotation, so the sign is dropped. The dot is the
    // cosine of half the angle between them: turns under about 0.16 degrees count as equal.
    return btFabs(btFabs(rotationA.dot(rotationB)) - 1) > kEpsilon;
}

// Bit for bit: a rotation with a zero of the other sign may read back otherwise.
const btQuaternion& RotationReadBack::Of(const Quat& rotation) {
    if (std::memcmp(&rotation, &from_, sizeof(Quat)) != 0) {
        from_ = rotation;
        back_ = btTransform(ToBt(rotation)).getRotation();
    }
    return back_;
}

}  // namespace engine::physics_detail
