/*
 * Ties the moving part of RoadRunManager's frame to the held pointer.
 */
#include "game/runner/movement/DuvevIdiManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Input.h"

namespace Duvevidi::Runner {

bool DuvevIdiManager::Moves() const { return engine::Input::GetPointer(); }

void DuvevIdiManager::AfterStep() {
    // Raised after that frame's physics step, and only during a run.
    if (engine::Input::GetPointerUp()) OnPauseRunning.Invoke(this);
}

ENGINE_REGISTER_TYPE(DuvevIdiManager, "DuvevIdiManager")

}  // namespace Duvevidi::Runner
