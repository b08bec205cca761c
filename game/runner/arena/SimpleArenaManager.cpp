/*
 * Moves a finished runner onto the end pivot, replacing the inherited step that tells the finish
 * manager.
 */
#include "game/runner/arena/SimpleArenaManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void SimpleArenaManager::OnPlayerFinished(engine::Transform* player) {
    player->SetPositionAndRotation(endPivot->position(), endPivot->rotation());
}

ENGINE_REGISTER_TYPE(SimpleArenaManager, "SimpleArenaManager")

}  // namespace Duvevidi::Runner
