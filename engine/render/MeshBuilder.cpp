/*
 * Collects vertices and triangles, then moves them into a mesh and starts afresh. Vertex returns
 * the index that Triangle and Quad take, so a triangle's corners must be added before it.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace engine {

std::uint32_t MeshBuilder::Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Clockwise seen from outside: the right-handed cross product points inwards.
    const Vec3 facing = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    const Vec3 outward = normals_[a] + normals_[b] + normals_[c];
    auto& out = subMeshes_.back();
    // Corners (0,0,0), (1,0,0), (0,1,0) give a facing of +z; with normals along +z the dot product
    // is positive and b and c swap.
    if (glm::dot(facing, outward) > 0.0f) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetGeometry(std::move(vertices_), std::move(normals_), std::move(uv_), std::move(subMeshes_));
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    // Triangle writes to the last list, so one empty list must exist.
    subMeshes_.assign(1, {});
    return mesh;
}

}  // namespace engine
