/*
 * Passes the container's references to the reflector by name, after the base class's own fields,
 * and registers the type.
 */
#include "game/core/ManagersContainer.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

void ManagersContainer::Reflect(engine::Reflector& r) {
    Plenko::IManagersContainer<GameConfig>::Reflect(r);
    // A manager added to the header needs its own line here to be reflected.
    r.Field("dataManager", dataManager);
    r.Field("playerProfileManager", playerProfileManager);
    r.Field("mainUI", mainUI);
    r.Field("runnerManager", runnerManager);
    r.Field("storeManager", storeManager);
    r.Field("showSkinManager", showSkinManager);
    r.Field("settingsManager", settingsManager);
    r.Field("audioManager", audioManager);
}

ENGINE_REGISTER_TYPE(ManagersContainer, "ManagersContainer")

}  // namespace Duvevidi
