#pragma once
// GPU copies of meshes and textures, keyed by their program-wide ids and re-uploaded when their
// version changes. Copies unused for a while are freed, so meshes and pictures that are gone
// do not hold GPU memory.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Bitmap;
class Mesh;
}

namespace engine::gl {

struct GpuMesh {
    unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
    std::size_t firstInstance = 0;  // where the vertex array's instance attributes point
    std::vector<std::pair<std::size_t, std::size_t>> subMeshes;  // first index, index count
};

class GpuCache {
public:
    // The buffer every draw's per-instance data comes from; bound into each mesh's vertex array.
    explicit GpuCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    GpuMesh& MeshFor(const Mesh& mesh);
    // Rows go up as they are stored, so texture coordinate v = 0 is the bitmap's first row.
    unsigned TextureFor(const Bitmap& bitmap);
    // Frees what was not used in the last `frames` frames; call once per frame.
    void EndFrame(std::uint64_t frames = 300);

private:
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    // The vertex and instance attributes of a new vertex array, bound with its buffers; leaves
    // the instance buffer bound to GL_ARRAY_BUFFER.
    void Layout(GpuMesh& gpu);

    unsigned instanceBuffer_;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine::gl
