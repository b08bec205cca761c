/*
 * Turns the mesh of the sibling MeshFilter into draw requests placed by the object's matrix. The
 * filter is looked up on each call, so a swapped mesh shows in the next bounds or draws.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(engine::MeshRenderer, "MeshRenderer")

namespace engine {

void AddMeshDraws(DrawList& list, const Mesh& mesh, const Renderer& renderer, const Mat4& model) {
    // At least 1, so that count - 1 cannot wrap round when there are no materials. With 2
    // materials, 4 sub-meshes use materials 0, 1, 1, 1.
    const std::size_t count = std::max<std::size_t>(1, renderer.sharedMaterials().size());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const Material* material = renderer.MaterialAt(std::min(static_cast<std::size_t>(s), count - 1));
        DrawRequest request;
        request.mesh = &mesh;
        request.subMesh = s;
        request.look = Look::Of(material);
        request.pass = material && material->transparent ? DrawPass::Transparent : DrawPass::Opaque;
        list.Add(request, model);
    }
}

const Mesh* MeshRenderer::DrawnMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = DrawnMesh();
    const Mat4& model = transform()->localToWorldMatrix();
    // Without a mesh the bounds shrink to a point at the object's position, the matrix's last
    // column.
    return mesh ? mesh->bounds().Transformed(model) : Bounds{Vec3(model[3]), Vec3(0)};
}

void MeshRenderer::CollectDraws(DrawList& list) {
    if (const Mesh* mesh = DrawnMesh()) AddMeshDraws(list, *mesh, *this, transform()->localToWorldMatrix());
}

}  // namespace engine
