/*
 * Lists the root configuration's asset references for the reflector, each under its own name,
 * after the fields of the base class, and registers the type as "GameConfig".
 */
#include "game/core/config/GameConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

void GameConfig::Reflect(engine::Reflector& r) {
    Plenko::IGameConfig::Reflect(r);
    r.Field("playerProfileConfig", playerProfileConfig);
    r.Field("runnerConfig", runnerConfig);
    r.Field("runConfig", runConfig);
    r.Field("storeConfig", storeConfig);
    r.Field("settingsConfig", settingsConfig);
    r.Field("audioConfig", audioConfig);
    r.Field("vibrateConfig", vibrateConfig);
}

ENGINE_REGISTER_TYPE(GameConfig, "GameConfig")

}  // namespace Duvevidi
