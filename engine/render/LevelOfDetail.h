#pragma once
// Round shapes small on screen are drawn with their coarse mesh: a body's parts are mostly a few
// pixels across, and a software rasteriser spends most of a frame setting up their triangles.
#include "engine/core/Math.h"

namespace engine {

class Mesh;
struct Bounds;

class LevelOfDetail {
public:
    // `pixelsPerUnit`: the pixels one unit covers at distance 1 in front of the view.
    LevelOfDetail(const Vec3& viewPosition, const Quat& viewRotation, float pixelsPerUnit);

    // The coarse variant of `mesh` where its outline stays within half a pixel of the fine one's,
    // else `mesh`. `box` is the mesh's bounds after `model`.
    const Mesh* Choose(const Mesh& mesh, const Mat4& model, const Bounds& box) const;
    // The largest radius on screen, in pixels, that is drawn coarse.
    static float CoarseRadiusLimit();

private:
    Vec3 position_;
    Vec3 forward_;
    float pixelsPerUnit_;
};

}  // namespace engine
