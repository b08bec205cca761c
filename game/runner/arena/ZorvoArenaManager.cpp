/*
 * Places the level as the base arena does and then removes the fog manager. SetupFogEffect is a
 * separate routine that gathers the level's markers and hands their transforms to that manager, if
 * it still exists.
 */
#include "game/runner/arena/ZorvoArenaManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/runner/fog/FogEffectObject.h"

namespace Duvevidi::Runner {

void ZorvoArenaManager::Reflect(engine::Reflector& r) {
    BaseArenaManager::Reflect(r);
    r.Field("fogEffectManager", fogEffectManager);
}

void ZorvoArenaManager::SetLevel(engine::Transform* level) {
    BaseArenaManager::SetLevel(level);
    if (fogEffectManager) engine::Destroy(fogEffectManager.get());
}

engine::Routine ZorvoArenaManager::SetupFogEffect(engine::Ref<engine::Transform> level) {
    // The two waits let new objects add their markers first, as coins do in Awake.
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // The level or the fog manager may have been destroyed during the waits.
    if (!level || !fogEffectManager) co_return;
    std::vector<FogEffectObject*> markers;
    level->GetComponentsInChildren(markers);
    std::vector<engine::Ref<engine::Transform>> nodes;
    for (FogEffectObject* marker : markers) nodes.emplace_back(marker->transform());
    fogEffectManager->Setup(engine::Camera::main(), std::move(nodes), 7);
}

ENGINE_REGISTER_TYPE(ZorvoArenaManager, "ZorvoArenaManager")

}  // namespace Duvevidi::Runner
