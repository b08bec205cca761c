#pragma once
// A sky: drawn behind everything, from the horizon colour at eye level to the material's own
// colour overhead. `exponent` shapes the blend: below 1 the horizon's band is narrow and most of
// the sky is the colour overhead, above 1 the horizon's colour climbs higher. Below the horizon
// the sky stays the horizon's colour, as far ground fogged to that colour meets it there.
#include "engine/render/Material.h"

namespace engine {

class SkyMaterial : public Material {
public:
    Color horizonColor{0.8f, 0.9f, 1.0f, 1.0f};
    float exponent = 0.5f;

    void Reflect(Reflector& r) override;

    // The sky's colour along a world direction (need not be of unit length).
    Color ColorToward(const Vec3& direction) const;
};

}  // namespace engine
