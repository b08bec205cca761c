#pragma once
// One loose piece of a breakable skin: still until pushed, then it flies, greys and is removed.
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/runner/friends/SkinMaterial.h"

namespace Duvevidi::Runner::Friends {

class FriendPhysics : public engine::Component {
public:
    std::vector<SkinMaterial> skins;

    void Reflect(engine::Reflector& r) override;

    void AddForce(const engine::Vec3& force);
    void DisablePhysics();
    engine::Routine WaitAndMakeGray();
    void MakeGray() { ShowGray(skins); }
    void MakeNormal() { ShowNormal(skins); }
};

}  // namespace Duvevidi::Runner::Friends
