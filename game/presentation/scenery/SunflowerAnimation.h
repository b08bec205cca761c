#pragma once
// A sunflower whose sway starts at a random moment, so the flowers of a level move out of step.
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Ref.h"

namespace Plenko::Effects {

class SunflowerAnimation : public engine::Component {
public:
    engine::Ref<engine::LegacyAnimation> sunflowerAnimation;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

private:
    engine::Routine PlayLater();
};

}  // namespace Plenko::Effects
