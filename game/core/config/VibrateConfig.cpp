/*
 * Gives the reflector the three vibration lengths, after the fields every asset has, and registers
 * the type as "VibrateConfig".
 */
#include "game/core/config/VibrateConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

void VibrateConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("lightClicks", lightClicks);
    r.Field("defaultClicks", defaultClicks);
    r.Field("strongClicks", strongClicks);
}

ENGINE_REGISTER_TYPE(VibrateConfig, "VibrateConfig")

}  // namespace Duvevidi
