#pragma once
// Builds a mesh vertex by vertex. Triangles are turned to face the way their vertex normals
// point, so generators need not care about the winding order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    std::uint32_t Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles a-b-c and a-c-d.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Starts a new sub-mesh: the following triangles go there.
    void NextSubMesh() { subMeshes_.emplace_back(); }
    std::size_t vertexCount() const { return vertices_.size(); }

    std::shared_ptr<Mesh> Build(std::string name);

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
};

}  // namespace engine
