#pragma once
// Writes where the thrown boss lands into the event trace: the multiplier paid and the value of
// the place under the boss's body, both as the place labels show them. It only listens: the
// battle is the same with or without it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Duvevidi::Runner {
class FinalPlaceItem;
}

namespace Duvevidi::Battle {

class ZorvoBattleManager;

class BattleTrace : public engine::Component {
public:
    engine::Ref<ZorvoBattleManager> battleManager;  // the battle listened to

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Landed(float multiplier, Runner::FinalPlaceItem* place);
};

}  // namespace Duvevidi::Battle
