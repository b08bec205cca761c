#pragma once
// Plays batches of the draw list: picks the program the look needs, sets its uniforms and the
// pass's GL state and issues one instanced draw per batch, counting the draws.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::gl {

class ProgramSet;
class GpuCache;

class BatchDrawer {
public:
    BatchDrawer(ProgramSet& programs, GpuCache& cache) : programs_(programs), cache_(cache) {}

    // The instance every upload puts first: no transform, white, the whole texture. Draws whose
    // quads are placed in their mesh (the UI's) all use it, so they need no upload of their own.
    static constexpr std::size_t kPlainInstance = 0;

    // Puts the plain instance and then the instance data of all `groups` into the instance
    // buffer, in order.
    void UploadInstances(unsigned instanceBuffer, const std::vector<const std::vector<DrawBatch>*>& groups);
    // Counts the uploads: a caller whose instances may have been replaced since compares.
    std::uint64_t uploads() const { return uploads_; }
    // Draws a group; its instances were uploaded by the last UploadInstances.
    void DrawGroup(const std::vector<DrawBatch>& group);
    // Passes over an uploaded group already drawn.
    void SkipGroup(const std::vector<DrawBatch>& group) { nextBatch_ += group.size(); }
    void Draw(const DrawBatch& batch, std::size_t firstInstance);
    int drawCalls() const { return drawCalls_; }
    void ResetCount() { drawCalls_ = 0; }
    // Counts a draw made outside the batches (the sky).
    void CountDraw() { ++drawCalls_; }

private:
    // False when the look's program cannot be had.
    bool ApplyLook(const Look& look);
    static void ApplyMask(MaskInteraction mask);

    ProgramSet& programs_;
    GpuCache& cache_;
    std::vector<float> instanceData_;
    std::vector<std::size_t> firstInstances_;  // per batch, in upload order
    std::size_t nextBatch_ = 0;
    std::uint64_t uploads_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
