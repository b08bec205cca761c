/*
 * Passes a finished runner on to the finish manager, or does nothing when none is set.
 */
#include "game/runner/arena/IArenaManager.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Runner {

void IArenaManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("finishManager", finishManager);
}

void IArenaManager::OnPlayerFinished(engine::Transform* player) {
    if (finishManager) finishManager->OnPlayerFinished(player);
}

}  // namespace Duvevidi::Runner
