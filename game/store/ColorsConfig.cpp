/*
 * Exposes the colour entries and splash masks to reflection after the base tab's fields, and draws
 * random masks.
 */
#include "game/store/ColorsConfig.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Store {

void ColorsConfig::Reflect(engine::Reflector& r) {
    StoreBaseTabConfig::Reflect(r);
    r.Field("items", items);
    r.Field("splashMasks", splashMasks);
}

engine::Object* ColorsConfig::GetRandomSplashMask() const {
    if (splashMasks.empty()) return nullptr;
    // The upper end has to be exclusive: with three masks the valid positions are 0, 1 and 2.
    const int pick = engine::Random::Range(0, static_cast<int>(splashMasks.size()));
    return splashMasks[static_cast<std::size_t>(pick)].get();
}

ENGINE_REGISTER_TYPE(ColorsConfig, "ColorsConfig")

}  // namespace Duvevidi::Store
