#include "game/core/contracts/ui/IStoreMainUI.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::UI {

void IStoreMainUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("storeConfig", storeConfig);
}

}  // namespace Duvevidi::UI
