#pragma once
// Everything about a surface the GPU needs besides geometry: what a material, a sprite or a
// glyph run comes down to. Draws with equal looks of the same mesh share one instanced draw.
#include "engine/core/Math.h"

namespace engine {

class Bitmap;
class Material;

struct Look {
    Color color = Color::White();
    const Bitmap* texture = nullptr;  // null: plain colour
    bool lit = false;
    float alphaCutoff = 0.0f;   // pixels with less alpha are dropped (mask shapes)

    bool operator==(const Look&) const = default;

    // The look of a material; a missing material draws as plain lit white.
    static Look Of(const Material* material);
};

}  // namespace engine
