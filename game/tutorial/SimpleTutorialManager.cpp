/*
 * Fixes the generic tutorial manager to this game's types: Init passes its arguments straight on,
 * and Hide takes the layer down.
 */
#include "game/tutorial/SimpleTutorialManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace Plenko::Tutorials {

void SimpleTutorialManager::Init(std::shared_ptr<TutorialStateData> data, Duvevidi::GameConfig* gameConfig,
                                 IManagersContainer<Duvevidi::GameConfig>* container) {
    ITutorialManager::Init(std::move(data), gameConfig, container);
}

void SimpleTutorialManager::Hide() {
    // The overlay reference comes from data and may be unset; the manager's own object goes last.
    if (back) engine::Destroy(back->gameObject());
    engine::Destroy(gameObject());
}

ENGINE_REGISTER_TYPE(Plenko::Tutorials::SimpleTutorialManager, "SimpleTutorialManager")

}  // namespace Plenko::Tutorials
