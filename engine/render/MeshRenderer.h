#pragma once
// Draws the mesh of the object's MeshFilter: sub-mesh i with material i (the last material
// serves the sub-meshes past the end of the list).
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;

private:
    const Mesh* DrawnMesh() const;
};

// The draws of one mesh placed by `model`, one per sub-mesh, with the renderer's materials.
void AddMeshDraws(DrawList& list, const Mesh& mesh, const Renderer& renderer, const Mat4& model);

}  // namespace engine
