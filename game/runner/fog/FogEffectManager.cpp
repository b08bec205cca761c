/*
 * Setup gathers the renderers below each node once, and LateUpdate then compares each node's
 * distance from the camera with the fog's reach and switches its whole group. Nothing is culled
 * until Setup has run and while there is no camera.
 */
#include "game/runner/fog/FogEffectManager.h"

#include <glm/geometric.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace Duvevidi::Runner {

void RendererGroup::Switch(bool visible) {
    // Renderers are touched only when the state changes, not on each frame.
    if (isOn == visible) return;
    isOn = visible;
    for (auto& renderer : renderers)
        if (renderer) renderer->enabled(visible);
}

void FogEffectManager::Setup(engine::Camera* camera, std::vector<engine::Ref<engine::Transform>> nodes, float d) {
    targetCamera = camera;
    transforms = std::move(nodes);
    delta = d;
    isSetuped = true;
    for (auto& node : transforms) {
        if (!node) continue;
        RendererGroup group;
        std::vector<engine::Renderer*> found;
        node->GetComponentsInChildren(found);
        group.renderers.assign(found.begin(), found.end());
        renderersList[node->GetInstanceID()] = std::move(group);
    }
}

void FogEffectManager::LateUpdate() {
    if (!isSetuped || !targetCamera) return;
    const float reach = engine::RenderSettings::fogEndDistance() + delta;
    const engine::Vec3 eye = targetCamera->transform()->position();
    for (auto& node : transforms) {
        if (!node) continue;
        engine::Vec3 offset = node->position() - eye;
        // Squared distances save a square root. With fog ending at 50 and a delta of 10, a node 61
        // away is hidden, as 3721 exceeds 3600.
        renderersList[node->GetInstanceID()].Switch(reach * reach >= glm::dot(offset, offset));
    }
}

ENGINE_REGISTER_TYPE(FogEffectManager, "FogEffectManager")

}  // namespace Duvevidi::Runner
