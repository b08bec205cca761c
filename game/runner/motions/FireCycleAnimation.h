#pragma once
// The timed on/off cycle of the jets (flame throwers, floor scorchers, mines): the danger's
// collider goes off and the flames die out one by one, then after a pause the collider comes
// on and the flames come back the other way round.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace Duvevidi::Runner {

class FireCycleAnimation : public engine::Component {
public:
    engine::Ref<engine::Collider> hitCollider;
    std::vector<engine::Ref<engine::Transform>> flames;
    float startTime = 0;
    float fireTime = 1;      // on, once every flame is lit
    float idleTime = 2.5f;   // off, once every flame is out
    float deltaTime = 0.75f; // between two flames

    void Reflect(engine::Reflector& r) override;
    void Start() override;

private:
    engine::Routine Cycle();
    void SwitchCollider(bool on);
};

class FlameThrowerAnimation : public FireCycleAnimation {};
class FloorScrotcherAnimation : public FireCycleAnimation {};
class MinAnimation : public FireCycleAnimation {};

}  // namespace Duvevidi::Runner
