#pragma once
// A point of view to draw from: the main camera, or a UI model view's own camera.
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct ViewCamera {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};  // looks along its +z
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    // Below this width/height the horizontal field of view holds (that of the vertical one at
    // this shape), so a taller screen sees as much across; 0: the vertical one always holds.
    float narrowestAspect = 0.0f;

    static ViewCamera Of(const Camera& camera);
    // World to view space (GL convention: the camera looks along −z).
    Mat4 ViewMatrix() const;
    // The vertical field of view in degrees on a view of this width/height.
    float VerticalFieldOfView(float aspect) const;
    Mat4 ProjectionMatrix(float aspect) const;
    // The pixels one unit covers at distance 1 in front of the camera, on a view of this size;
    // given the height alone, on a view not narrower than narrowestAspect.
    float PixelsPerUnit(float viewportWidth, float viewportHeight) const;
    float PixelsPerUnit(float viewportHeight) const;
};

}  // namespace engine
