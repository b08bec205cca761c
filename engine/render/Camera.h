#pragma once
// A perspective camera: looks along its object's forward axis (+z) with a vertical field of
// view in degrees.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Below this width/height the camera keeps the horizontal view it has at this shape, so a
    // tall phone sees as much across as the shape it was framed for; 0: the vertical view holds.
    float narrowestAspect = 0.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera tagged "MainCamera" of the current scene (the first one enabled), or,
    // when none has the tag, the first enabled camera; null when there is none.
    static Camera* main();
    // The same choice among the cameras of `scene`.
    static Camera* MainOf(Scene& scene);

    // World to the camera's view space (GL convention: the camera looks along −z).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // Pixels from the bottom-left of a screen of the scene's size; z is the distance along
    // the camera's forward axis (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
};

}  // namespace engine
