#pragma once
// A turntable: spins its object about the world vertical at a steady rate.
#include "engine/scene/Component.h"

namespace Plenko::Effects {

class SimpleRotator : public engine::Component {
public:
    float speed = 10;  // degrees per second

    void Reflect(engine::Reflector& r) override;
    void Update() override;
};

}  // namespace Plenko::Effects
