/*
 * Takes six planes from a matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

namespace engine {

Frustum Frustum::Of(const Mat4& m) {
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum f;
    for (int axis = 0; axis < 3; ++axis) {
        // Clip x >= -w means w + x >= 0, hence the sum of rows.
        f.planes[axis * 2] = row(3) + row(axis);
        f.planes[axis * 2 + 1] = row(3) - row(axis);
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& p : planes) {
        const Vec3 n(p);
        // Tests the corner furthest along the normal; only the sign matters, so planes need no
        // normalising.
        if (glm::dot(n, box.center) + glm::dot(glm::abs(n), box.extents) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
