#pragma once
// A worn item: held still on its anchor, knocked off with an impulse when the runner breaks up.
#include <string>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Duvevidi::Player {

class ItemAssetManager : public engine::Component {
public:
    std::string id;

    void Reflect(engine::Reflector& r) override;

    const std::string& GetId() const { return id; }

    void DisablePhysics();
    void AddForce(const engine::Vec3& force);
    engine::Routine WaitAndDestroy();
};

}  // namespace Duvevidi::Player
