#pragma once
// Triangle geometry: positions, normals and texture coordinates, with one index list per
// sub-mesh (sub-mesh i is drawn with the renderer's material i). Front faces wind clockwise
// seen from outside, as the engine's left-handed frame expects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh;

// One piece of a combined mesh: a mesh (one sub-mesh, or all with -1) and where it goes.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform{1.0f};
    int subMesh = -1;
};

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);

    std::string name;

    // Replaces the geometry. Normals and uvs may be empty (filled with zeros); false, with an
    // error naming the mesh, when sizes disagree or an index points past the vertices.
    bool SetGeometry(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uv,
                     std::vector<std::vector<std::uint32_t>> subMeshes);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    const std::vector<std::uint32_t>& indices(int subMesh) const { return subMeshes_.at(subMesh); }
    std::size_t triangleCount() const;

    const Bounds& bounds() const { return bounds_; }
    // Unique for the life of the program: what the GPU caches and draw batches key on.
    std::uint64_t id() const { return id_; }
    // Goes up with every change of the geometry.
    std::uint64_t version() const { return version_; }

    // One mesh from many, each moved by its matrix. With `mergeSubMeshes` everything lands in
    // one sub-mesh; otherwise each instance becomes a sub-mesh of its own.
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true);

private:
    void RecalculateBounds();

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    Bounds bounds_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
