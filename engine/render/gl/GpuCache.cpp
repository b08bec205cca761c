/*
 * Turns meshes and bitmaps into GL objects on demand and keeps them between frames. A lookup finds
 * the entry by id, uploads when it is new or its version differs, and stamps it with the current
 * frame number; EndFrame advances that number and deletes entries whose stamp is too old. Binding
 * goes through the shared state record, which is forgotten after each deletion. The shared
 * instance buffer is wired into each vertex array but not owned here.
 */
#include "engine/render/gl/GpuCache.h"

#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/InstanceLayout.h"
#include "engine/ui/Bitmap.h"

namespace engine::gl {
namespace {

void DeleteMesh(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
    ForgetState();  // it may have been bound, and its name may come back for another
}

void DeleteTexture(unsigned id) {
    glDeleteTextures(1, &id);
    ForgetState();
}

}  // namespace

// The deletes are GL calls, so the context that made these objects must still be current.
GpuCache::~GpuCache() {
    for (auto& [key, m] : meshes_) DeleteMesh(m);
    for (auto& [key, t] : textures_) DeleteTexture(t.id);
}

// Vertices interleaved: position, normal, uv (8 floats).
void GpuCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    // A zero vertex array marks an entry the map has just made; an existing one keeps its names
    // and only gets new contents.
    const bool fresh = !gpu.vao;
    if (fresh) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    std::vector<float> vertices;
    vertices.reserve(mesh.vertices().size() * 8);
    // Normals and uvs are read with the vertex's index, so both must be at least as long as the
    // positions.
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vec3& p = mesh.vertices()[i];
        const Vec3& n = mesh.normals()[i];
        const Vec2& uv = mesh.uv()[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    std::vector<std::uint32_t> indices;
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        // Ranges count indices, not bytes, into one joined buffer: submeshes of 6 and 3 indices
        // give (0, 6) and (6, 3).
        gpu.subMeshes.emplace_back(indices.size(), mesh.indices(s).size());
        indices.insert(indices.end(), mesh.indices(s).begin(), mesh.indices(s).end());
    }
    // Must come before the index buffer is bound: that binding is stored in the bound vertex
    // array, and would otherwise land in another mesh's.
    BindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // A vertex array made before points at these same buffers: new contents need no new layout.
    if (fresh) Layout(gpu);
    else glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);  // the buffer draws point instances at
    gpu.version = mesh.version();
}

// An attribute pointer captures whatever buffer is bound to GL_ARRAY_BUFFER when it is set. So
// attributes 0 to 2 are set while the mesh's own vertex buffer is still bound, at bytes 0, 12 and
// 24 of a 32-byte vertex, and the instance buffer is bound only after them.
void GpuCache::Layout(GpuMesh& gpu) {
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    EnableInstanceAttributes();
    gpu.firstInstance = 0;
}

// The reference stays valid while other meshes are added, but not past an EndFrame that drops this
// entry.
GpuMesh& GpuCache::MeshFor(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.id()];
    if (!gpu.vao || gpu.version != mesh.version()) Upload(mesh, gpu);
    gpu.lastUsed = frame_;
    return gpu;
}

namespace {

// The pixels of `place` as tightly packed RGBA rows: coverage-only pictures go up as white RGBA,
// which every GL dialect samples the same way.
std::vector<std::uint8_t> RgbaRows(const Bitmap& bitmap, const PixelRect& place) {
    // Filled with 255 so that the coverage branch need write only the alpha byte and the colour
    // stays white.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(place.width) * place.height * 4, 255);
    const std::uint8_t* pixels = bitmap.pixels().data();
    for (int y = 0; y < place.height; ++y) {
        // Byte offset of the row's first pixel: in an RGBA bitmap 10 wide, a place at (2, 3)
        // starts its row y = 1 at (4 * 10 + 2) * 4 = 168.
        const std::size_t from = (static_cast<std::size_t>(place.y + y) * bitmap.width() + place.x) * bitmap.bytesPerPixel();
        std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * place.width * 4;
        if (bitmap.format() == Bitmap::Format::RGBA8) {
            std::memcpy(to, pixels + from, static_cast<std::size_t>(place.width) * 4);
        } else {
            for (int x = 0; x < place.width; ++x) to[x * 4 + 3] = pixels[from + x];
        }
    }
    return out;
}

}  // namespace

unsigned GpuCache::TextureFor(const Bitmap& bitmap) {
    GpuTexture& t = textures_[bitmap.id()];
    t.lastUsed = frame_;
    if (t.id && t.version == bitmap.version()) return t.id;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A texture made already takes only what changed since (a glyph atlas gains a few glyphs):
    // the whole of a large atlas each time would cost more than the frame's drawing.
    const std::optional<PixelRect> changed = t.id ? bitmap.ChangedSince(static_cast<std::uint32_t>(t.version)) : std::nullopt;
    // Only after ChangedSince, which needs the version the texture still holds.
    t.version = bitmap.version();
    if (changed) {
        BindTexture(t.id);
        if (changed->width > 0 && changed->height > 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, changed->x, changed->y, changed->width, changed->height, GL_RGBA,
                            GL_UNSIGNED_BYTE, RgbaRows(bitmap, *changed).data());
        return t.id;
    }
    // Also reached by an existing texture when no changed area is known: its storage is specified
    // again under the same name.
    if (!t.id) glGenTextures(1, &t.id);
    BindTexture(t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 RgbaRows(bitmap, PixelRect{0, 0, bitmap.width(), bitmap.height()}).data());
    // The default minifying filter needs mipmaps, and only level 0 is uploaded; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.id;
}

void GpuCache::EndFrame(std::uint64_t frames) {
    ++frame_;
    std::erase_if(meshes_, [&](auto& entry) {
        // With frames = 300, an entry last used in frame 10 stays when the count reaches 310 and
        // goes at 311.
        if (frame_ - entry.second.lastUsed <= frames) return false;
        DeleteMesh(entry.second);
        return true;
    });
    std::erase_if(textures_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed <= frames) return false;
        DeleteTexture(entry.second.id);
        return true;
    });
}

}  // namespace engine::gl
