/*
 * Reflects the run speed as an asset field after the base asset's own fields, and registers the
 * type.
 */
#include "game/runner/movement/RunnerConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void RunnerConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("runSpeed", runSpeed);
}

ENGINE_REGISTER_TYPE(RunnerConfig, "RunnerConfig")

}  // namespace Duvevidi::Runner
