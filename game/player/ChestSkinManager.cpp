/*
 * Binds an accessory's skinned renderers to a body's skeleton, and later swaps them for plain
 * meshes. SetSkin fills the renderer list that RemoveSkin then works through.
 */
#include "game/player/ChestSkinManager.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Duvevidi::Player {

void ChestSkinManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("skinnedMeshRenderers", skinnedMeshRenderers);
}

void ChestSkinManager::SetSkin(engine::SkinnedMeshRenderer* mainSkin) {
    std::vector<engine::SkinnedMeshRenderer*> found;
    GetComponentsInChildren(found);
    skinnedMeshRenderers.assign(found.begin(), found.end());
    for (engine::SkinnedMeshRenderer* renderer : found) {
        // Vertex weights refer to bones by position in this list, so the accessory's meshes must
        // be built for the same bone order as the body's.
        renderer->bones(mainSkin->bones());
        renderer->rootBone(mainSkin->rootBone());
    }
}

void ChestSkinManager::RemoveSkin() {
    for (const auto& skinned : skinnedMeshRenderers) {
        // Material, baked pose and holder are all taken from the skinned renderer, so they must be
        // read before it is destroyed.
        engine::Ref<engine::Material> material = skinned->sharedMaterial();
        auto baked = skinned->BakeMesh();
        engine::GameObject* holder = skinned->gameObject();
        engine::Destroy(skinned.get());
        holder->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
        holder->AddComponent<engine::MeshFilter>()->mesh(std::move(baked));
    }
}

ENGINE_REGISTER_TYPE(ChestSkinManager, "ChestSkinManager")

}  // namespace Duvevidi::Player
