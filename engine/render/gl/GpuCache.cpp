/*
 * Keeps a GPU copy for each mesh and bitmap that is drawn, looked up by id. MeshFor and TextureFor
 * upload when there is no copy or its version differs, and stamp the entry with the current frame
 * number. EndFrame advances that number and frees entries whose stamp is too old. Uploading,
 * freeing and destruction all call GL, so they need the context current.
 */
#include "engine/render/gl/GpuCache.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/InstanceLayout.h"
#include "engine/ui/Bitmap.h"

namespace engine::gl {
namespace {

// The instance buffer is left alone, because it belongs to whoever made the cache.
void DeleteMesh(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [key, m] : meshes_) DeleteMesh(m);
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
}

// Vertices interleaved: position, normal, uv (8 floats).
void GpuCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    // The GL names are made once; a later version refills the same buffers.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    std::vector<float> vertices;
    vertices.reserve(mesh.vertices().size() * 8);
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vec3& p = mesh.vertices()[i];
        // Normals and uvs are read by vertex index without a check, so both must be at least as
        // long as the vertices.
        const Vec3& n = mesh.normals()[i];
        const Vec2& uv = mesh.uv()[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    std::vector<std::uint32_t> indices;
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        // All submeshes share one index buffer, each noted by its start and length: sizes 36 and 6
        // give (0, 36) and (36, 6).
        gpu.subMeshes.emplace_back(indices.size(), mesh.indices(s).size());
        indices.insert(indices.end(), mesh.indices(s).begin(), mesh.indices(s).end());
    }
    // Bound before the rest, because the vertex array records the index buffer and the attribute
    // setup that follow.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // The stride is 32 bytes, with the normal at byte 12 and the uv at byte 24.
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // An attribute pointer keeps the array buffer bound when it is set, so the vertex attributes
    // are finished before the binding changes.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    EnableInstanceAttributes();
    // Unbound so that a later index buffer binding does not alter this mesh's vertex array.
    glBindVertexArray(0);
    gpu.version = mesh.version();
}

const GpuMesh& GpuCache::MeshFor(const Mesh& mesh) {
    // A new id gets an empty entry whose vao of 0 forces the upload. The returned reference
    // survives further insertions, but not the entry's removal in EndFrame.
    GpuMesh& gpu = meshes_[mesh.id()];
    if (!gpu.vao || gpu.version != mesh.version()) Upload(mesh, gpu);
    gpu.lastUsed = frame_;
    return gpu;
}

unsigned GpuCache::TextureFor(const Bitmap& bitmap) {
    GpuTexture& t = textures_[bitmap.id()];
    // Stamped before the early return, so a texture that never changes is still kept while in use.
    t.lastUsed = frame_;
    if (t.id && t.version == bitmap.version()) return t.id;
    if (!t.id) glGenTextures(1, &t.id);
    t.version = bitmap.version();
    // Coverage-only pictures go up as white RGBA: every GL dialect samples that the same way.
    std::vector<std::uint8_t> expanded;
    const std::uint8_t* data = bitmap.pixels().data();
    if (bitmap.format() == Bitmap::Format::Alpha8) {
        expanded.assign(bitmap.pixels().size() * 4, 255);
        // Only alpha is overwritten: a coverage of 128 becomes 255, 255, 255, 128.
        for (std::size_t i = 0; i < bitmap.pixels().size(); ++i) expanded[i * 4 + 3] = bitmap.pixels()[i];
        data = expanded.data();
    }
    // The upload binds to whichever texture unit is active, so callers choose the unit before
    // calling.
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.id;
}

void GpuCache::EndFrame(std::uint64_t frames) {
    ++frame_;
    std::erase_if(meshes_, [&](auto& entry) {
        // With 300 frames, a copy last used in frame 1 survives while frame_ is at most 301 and is
        // freed when it reaches 302.
        if (frame_ - entry.second.lastUsed <= frames) return false;
        DeleteMesh(entry.second);
        return true;
    });
    std::erase_if(textures_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed <= frames) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace engine::gl
