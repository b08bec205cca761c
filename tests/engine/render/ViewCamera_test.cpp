#include <gtest/gtest.h>

#include "engine/render/ViewCamera.h"

namespace engine {
namespace {

// Where a point lands across the view, -1 left edge to 1 right edge; y likewise.
Vec2 OnView(const ViewCamera& camera, float aspect, Vec3 point) {
    const Vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * Vec4(point, 1);
    return Vec2(clip) / clip.w;
}

TEST(ViewCamera, BelowItsNarrowestShapeKeepsTheWidthItSeesThere) {
    ViewCamera camera;  // at the origin, looking along +z
    camera.narrowestAspect = 9.0f / 16.0f;
    const Vec3 roadEdge(3, -2, 10);
    const Vec2 framed = OnView(camera, 9.0f / 16.0f, roadEdge);
    struct Case {
        const char* name;
        float aspect;
        bool sameAcross;  // the edge lands where it does at 9:16
    };
    for (const Case& c : {Case{"20:9", 9.0f / 20.0f, true}, Case{"21:9", 9.0f / 21.0f, true},
                          Case{"3:4: sees more across", 3.0f / 4.0f, false}, Case{"landscape", 16.0f / 9.0f, false}}) {
        SCOPED_TRACE(c.name);
        const Vec2 at = OnView(camera, c.aspect, roadEdge);
        if (c.sameAcross) EXPECT_NEAR(at.x, framed.x, 1e-4f);
        else EXPECT_LT(std::abs(at.x), std::abs(framed.x));
        EXPECT_LT(std::abs(at.x), 1.0f);
    }
    // Without a narrowest shape the vertical view holds: a tall phone loses the road's edges.
    camera.narrowestAspect = 0;
    EXPECT_GT(std::abs(OnView(camera, 9.0f / 21.0f, roadEdge).x), std::abs(framed.x));
}

}  // namespace
}  // namespace engine
