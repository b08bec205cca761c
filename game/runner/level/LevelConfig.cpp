/*
 * Exposes the fog and sky settings to the reflector by field name, after the base asset's own, and
 * registers the type by name.
 */
#include "game/runner/level/LevelConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void LevelConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("fogColor", fogColor);
    r.Field("skybox", skybox);
    r.Field("fogStartDistance", fogStartDistance);
    r.Field("fogEndDistance", fogEndDistance);
}

ENGINE_REGISTER_TYPE(LevelConfig, "LevelConfig")

}  // namespace Duvevidi::Runner
