/*
 * Turns a drop's place in its burst into a factor, then blends that factor into launch angles and
 * a starting offset.
 */
#include "game/presentation/drops/DropSpread.h"

#include "engine/core/Math.h"

namespace Plenko::Effects {

float SpreadFactor(int index, int count) {
    if (count <= 1) return 0;
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

DropAim AimForSpread(float r) {
    using engine::math::Lerp;
    // Starting at -179° instead of -180° keeps the first and last drops from sharing a heading.
    // For r = 0.5 the aim is heading 0.5°, tilt 55°, back 0.4.
    return {Lerp(-179.0f, 180.0f, r), Lerp(30.0f, 80.0f, r), Lerp(0.3f, 0.5f, r)};
}

}  // namespace Plenko::Effects
