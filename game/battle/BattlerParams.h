#pragma once
// One fighter's numbers in the boss battle.
namespace engine {
class Reflector;
}

namespace Duvevidi::Battle {

struct BattlerParams {
    float force = 0;      // health fraction one punch of this fighter takes
    float frequency = 0;  // seconds: the runner's shortest time between punches, the boss's rhythm

    void Reflect(engine::Reflector& r);
};

}  // namespace Duvevidi::Battle
