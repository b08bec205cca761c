#pragma once
// How a collider's surface behaves in contact: friction and bounce. Two touching surfaces
// use the average of their values.
#include "engine/assets/Asset.h"

namespace engine {

class PhysicMaterial final : public Asset {
public:
    // Bullet has one friction coefficient; contacts use dynamicFriction. staticFriction is kept
    // with the material data for the editor.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;

    void Reflect(Reflector& r) override;
};

}  // namespace engine
