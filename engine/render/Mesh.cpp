/*
 * Stores triangle geometry and joins several meshes into one. SetGeometry checks its input, takes
 * it over, then refreshes the bounds and raises the version; Combine gathers moved copies of its
 * parts and hands them to SetGeometry like any other geometry. The id is drawn once at
 * construction, so the id and version together tell one state of the geometry from another.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The counter is atomic, so meshes made on different threads still get different ids. Numbering
// starts at 1.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Copies the chosen sub-meshes of one instance into `out`, moved by its matrix.
void AppendInstance(const CombineInstance& part, std::vector<Vec3>& v, std::vector<Vec3>& n, std::vector<Vec2>& uv,
                    std::vector<std::uint32_t>& out) {
    const Mesh& m = *part.mesh;
    // A part's indices count from its own first vertex. If 24 vertices are already in the list,
    // its index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(v.size());
    // Normals need the inverse transpose to stay at right angles to the surface under uneven
    // scale: scaling x by 2 halves a normal's x before it is normalized again.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
        v.push_back(Vec3(part.transform * Vec4(m.vertices()[i], 1.0f)));
        n.push_back(math::Normalized(normalMatrix * m.normals()[i]));
        uv.push_back(m.uv()[i]);
    }
    // A mirroring matrix turns the winding inside out; swap two corners to keep front faces.
    const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
    for (int s = 0; s < m.subMeshCount(); ++s) {
        // A negative subMesh takes them all. The vertices were copied whole above, so adding the
        // base is enough whichever sub-mesh is chosen.
        if (part.subMesh >= 0 && s != part.subMesh) continue;
        const auto& idx = m.indices(s);
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
            out.push_back(base + idx[t]);
            out.push_back(base + idx[mirrored ? t + 2 : t + 1]);
            out.push_back(base + idx[mirrored ? t + 1 : t + 2]);
        }
    }
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}
Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(NextMeshId()) {}

bool Mesh::SetGeometry(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uv,
                       std::vector<std::vector<std::uint32_t>> subMeshes) {
    const std::size_t count = vertices.size();
    if (normals.empty()) normals.assign(count, Vec3(0, 0, 0));
    if (uv.empty()) uv.assign(count, Vec2(0, 0));
    if (normals.size() != count || uv.size() != count) {
        Log::Error("mesh '", name, "': ", count, " vertices but ", normals.size(), " normals and ", uv.size(), " uvs");
        return false;
    }
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        for (std::uint32_t i : subMeshes[s]) {
            // With 4 vertices the valid indices are 0 to 3.
            if (i >= count) {
                Log::Error("mesh '", name, "': sub-mesh ", s, " has index ", i, " past its ", count, " vertices");
                return false;
            }
        }
        if (subMeshes[s].size() % 3 != 0) {
            Log::Error("mesh '", name, "': sub-mesh ", s, " has ", subMeshes[s].size(), " indices, not whole triangles");
            return false;
        }
    }
    // Reached once every check has passed, so a rejected call leaves the old geometry, bounds and
    // version as they were.
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    subMeshes_ = std::move(subMeshes);
    RecalculateBounds();
    ++version_;
    return true;
}

std::size_t Mesh::triangleCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size() / 3;
    return n;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex keeps the origin out of the box: x values from 2 to 5 give 2
    // to 5, not 0 to 5.
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<std::vector<std::uint32_t>> subMeshes;
    for (const auto& part : parts) {
        if (!part.mesh) {
            Log::Warning("Mesh::Combine: an instance has no mesh and is left out");
            continue;
        }
        // Merging opens one list, at the first part that has a mesh. Unmerged, skipped parts open
        // none, so the numbers close up: for A, no mesh, B, the sub-mesh of B is 1.
        if (subMeshes.empty() || !mergeSubMeshes) subMeshes.emplace_back();
        AppendInstance(part, v, n, uv, subMeshes.back());
    }
    auto mesh = std::make_shared<Mesh>("Combined Mesh");
    mesh->SetGeometry(std::move(v), std::move(n), std::move(uv), std::move(subMeshes));
    return mesh;
}

}  // namespace engine
