/*
 * Turns a camera's pose and lens values into view and projection matrices and a pixel scale, with
 * VerticalFieldOfView widening the angle for narrow views.
 */
#include "engine/render/ViewCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

ViewCamera ViewCamera::Of(const Camera& camera) {
    return {camera.transform()->position(), camera.transform()->rotation(), camera.fieldOfView, camera.nearClipPlane,
            camera.farClipPlane, camera.narrowestAspect};
}

Mat4 ViewCamera::ViewMatrix() const {
    const Mat4 pose = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The pose looks along +z and GL along -z, so z is flipped after the inverse: a point 5 units
    // ahead ends at z = -5.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(pose);
}

float ViewCamera::VerticalFieldOfView(float aspect) const {
    const float vertical = math::Clamp(fieldOfView, 1.0f, 179.0f);
    aspect = std::max(aspect, 1e-4f);
    if (aspect >= narrowestAspect) return vertical;
    // Widens the vertical angle to hold the horizontal one: at 90 degrees, narrowestAspect 1 and
    // aspect 0.5, the half tangent goes from 1 to 2, about 127 degrees.
    const float halfTan = std::tan(glm::radians(vertical) / 2.0f) * narrowestAspect / aspect;
    return math::Clamp(glm::degrees(2.0f * std::atan(halfTan)), 1.0f, 179.0f);
}

Mat4 ViewCamera::ProjectionMatrix(float aspect) const {
    const float nearZ = std::max(nearPlane, 1e-4f);
    // The far plane stays beyond the near one, as equal planes would make the projection divide by
    // zero.
    const float farZ = std::max(farPlane, nearZ * 1.001f);
    return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), std::max(aspect, 1e-4f), nearZ, farZ);
}

float ViewCamera::PixelsPerUnit(float viewportWidth, float viewportHeight) const {
    const float aspect = viewportHeight > 0 ? viewportWidth / viewportHeight : 1.0f;
    return viewportHeight / (2.0f * std::tan(glm::radians(VerticalFieldOfView(aspect)) / 2.0f));
}

float ViewCamera::PixelsPerUnit(float viewportHeight) const {
    return viewportHeight / (2.0f * std::tan(glm::radians(math::Clamp(fieldOfView, 1.0f, 179.0f)) / 2.0f));
}

}  // namespace engine
