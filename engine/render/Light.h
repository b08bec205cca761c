#pragma once
// The scene's directional light: shines along its object's forward axis. The first enabled
// light is the one used.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 direction() const;
};

}  // namespace engine
