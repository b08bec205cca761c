/*
 * Merges the meshes found below the object into one mesh on the object itself, and destroys the
 * pieces. Everything happens in Start: the material is fetched and the matrices are recorded while
 * the pieces still exist, then the result is attached.
 */
#include "game/presentation/scenery/WatherMeshCombiner.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Plenko::Effects {

void WatherMeshCombiner::Start() {
    std::vector<engine::MeshFilter*> filters;
    GetComponentsInChildren(filters);
    // The pieces' material is taken from the second one.
    if (filters.size() < 2) {
        engine::Log::Warning("WatherMeshCombiner on '", name(), "': needs at least two meshes below it, found ",
                             filters.size(), "; nothing is combined");
        return;
    }
    auto* pieceRenderer = filters[1]->GetComponent<engine::MeshRenderer>();
    // If the second piece has no renderer, the combined mesh gets a null material.
    engine::Ref<engine::Material> material = pieceRenderer ? pieceRenderer->sharedMaterial() : nullptr;

    // Recorded while the object sits at the origin, so the combined mesh is in its own space.
    const engine::Vec3 position = transform()->position();
    // The pieces move along with their parent, so their matrices leave out its position; otherwise
    // that offset would count twice once the object is put back.
    transform()->position({0, 0, 0});
    std::vector<engine::CombineInstance> parts;
    for (engine::MeshFilter* filter : filters) {
        parts.push_back({filter->sharedMesh, filter->transform()->localToWorldMatrix()});
        // The object itself is spared even if it has a filter, because the combined mesh is
        // attached to it below.
        if (filter->gameObject() != gameObject()) engine::Destroy(filter->gameObject());
    }
    gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::Combine(parts);
    gameObject()->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
    transform()->position(position);
}

ENGINE_REGISTER_TYPE(WatherMeshCombiner, "WatherMeshCombiner")

}  // namespace Plenko::Effects
