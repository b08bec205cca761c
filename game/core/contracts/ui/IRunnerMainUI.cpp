#include "game/core/contracts/ui/IRunnerMainUI.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::UI {

void IRunnerMainUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("runConfig", runConfig);
    r.Field("storeConfig", storeConfig);
}

}  // namespace Duvevidi::UI
