/*
 * Blends the horizon colour into the material's own colour by how far a direction points up.
 */
#include "engine/render/SkyMaterial.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::SkyMaterial, "SkyMaterial")

namespace engine {

void SkyMaterial::Reflect(Reflector& r) {
    Material::Reflect(r);
    r.Field("horizonColor", horizonColor);
    r.Field("exponent", exponent);
}

// The sky shader's sums on the CPU.
Color SkyMaterial::ColorToward(const Vec3& direction) const {
    const float up = std::clamp(math::Normalized(direction).y, 0.0f, 1.0f);
    // With exponent 0.5, a height of 0.25 gives the weight 0.5, halfway between the two colours.
    Color c = Color::Lerp(horizonColor, color, std::pow(up, std::max(exponent, 0.0f)));
    c.a = 1;
    return c;
}

}  // namespace engine
