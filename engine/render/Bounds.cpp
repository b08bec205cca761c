/*
 * Moves and merges boxes held as a centre and half sizes.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::Transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1.0f));
    Vec3 e{0, 0, 0};
    // Absolute values, so the turned half axes add up to the reach instead of cancelling.
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(Vec3(m[axis])) * extents[axis];
    return {c, e};
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

}  // namespace engine
