/*
 * Places the level and the runner by the arena's own transform and its pivots.
 */
#include "game/runner/arena/BaseArenaManager.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Runner {

void BaseArenaManager::Reflect(engine::Reflector& r) {
    IArenaManager::Reflect(r);
    r.Field("startPivot", startPivot);
    r.Field("endPivot", endPivot);
    r.Field("road", road);
    r.Field("cameraStartPivot", cameraStartPivot);
    r.Field("cameraEndPivot", cameraEndPivot);
}

void BaseArenaManager::SetLevel(engine::Transform* level) {
    // The level takes the arena's world pose before it becomes its child, so the pose it was built
    // with does not matter.
    level->SetPositionAndRotation(transform()->position(), transform()->rotation());
    level->SetParent(transform(), true);
}

// Scale serves as size, which holds for a road model one unit across.
engine::Vec3 BaseArenaManager::GetRoadSize() const { return road->lossyScale(); }

void BaseArenaManager::SetPlayer(engine::Transform* player) {
    player->SetPositionAndRotation(startPivot->position(), startPivot->rotation());
}

void BaseArenaManager::SetPlayer(engine::Transform* player, const engine::Vec3& position) {
    // Only the heading comes from the pivot; the place is the caller's.
    player->SetPositionAndRotation(position, startPivot->rotation());
}

}  // namespace Duvevidi::Runner
