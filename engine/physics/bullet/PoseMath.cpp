#include "engine/physics/bullet/PoseMath.h"

#include <algorithm>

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
    constexpr btScalar kEpsilon = 1e-6f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kEpsilon * kEpsilon) return true;
    return btFabs(btFabs(a.getRotation().dot(b.getRotation())) - 1) > kEpsilon;
}

}  // namespace engine::physics_detail
