/*
 * Gives the reflector the settings asset's address text; PrivacyPolicyURLOf finds it by this same
 * field name.
 */
#include "game/core/config/SettingsConfig.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

void SettingsConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("privacyPolicyURL", privacyPolicyURL);
}

ENGINE_REGISTER_TYPE(SettingsConfig, "SettingsConfig")

}  // namespace Duvevidi
