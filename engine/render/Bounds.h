#pragma once
// An axis-aligned box: what a mesh or a renderer covers.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // The box around this one after `m` moves, turns and scales it.
    Bounds Transformed(const Mat4& m) const;
    void Encapsulate(const Bounds& other);
};

}  // namespace engine
