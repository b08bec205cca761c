#pragma once
// Scene-wide look: linear fog by distance from the camera and the ambient light. Game code
// sets these directly; they hold until changed.
#include "engine/core/Math.h"

namespace engine {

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

    // Back to the defaults (tests, a new game).
    static void Reset();
};

}  // namespace engine
