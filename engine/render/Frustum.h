#pragma once
// The part of the world a view-projection matrix shows, as six planes facing inwards, to leave
// out draws that cannot reach the screen.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

struct Frustum {
    std::array<Vec4, 6> planes{};  // xyz: inward normal, w: offset; inside when dot(n, p) + w >= 0

    // The planes of GL's clip volume (-w..w on each axis) brought back to world space.
    static Frustum Of(const Mat4& viewProjection);
    // False only when the box lies wholly outside one plane (it may still miss the corners).
    bool Intersects(const Bounds& box) const;
};

}  // namespace engine
