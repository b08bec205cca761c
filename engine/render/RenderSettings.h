#pragma once
// Scene-wide look: linear fog by distance from the camera, the ambient light and the sky drawn
// behind the world. Game code sets these directly; they hold until changed.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Material;

class RenderSettings {
public:
    static bool fog();
    static void fog(bool on);
    static float fogStartDistance();
    static void fogStartDistance(float d);
    static float fogEndDistance();
    static void fogEndDistance(float d);
    static Color fogColor();
    static void fogColor(const Color& c);
    static Color ambientLight();
    static void ambientLight(const Color& c);
    // The sky: a SkyMaterial gives its gradient, any other material a flat fill of its colour;
    // without one (or once its asset is gone) the camera's background colour shows.
    static Material* skybox();
    static void skybox(Material* material);

    // Back to the defaults (tests, a new game).
    static void Reset();
};

}  // namespace engine
