#pragma once
// The game's arena: as the plain one, but a finished runner is left to the finish, and setting a
// level switches the fog culling off for good.
#include "engine/core/Ref.h"
#include "game/runner/arena/BaseArenaManager.h"
#include "game/runner/fog/FogEffectManager.h"

namespace Duvevidi::Runner {

class ZorvoArenaManager : public BaseArenaManager {
public:
    engine::Ref<FogEffectManager> fogEffectManager;

    void Reflect(engine::Reflector& r) override;
    void SetLevel(engine::Transform* level) override;

    // Culls the level's marked objects by the fog once they have all been made.
    engine::Routine SetupFogEffect(engine::Ref<engine::Transform> level);
};

}  // namespace Duvevidi::Runner
