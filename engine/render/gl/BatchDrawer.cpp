/*
 * Packs the instances of many batches into one buffer, then issues an instanced draw per batch.
 * UploadInstances notes where each batch starts, and DrawGroup reads those starts through a
 * running cursor, so groups must be drawn or skipped in the order they were uploaded. Draw brings
 * together the cached mesh, the look's program and the mask test.
 */
#include "engine/render/gl/BatchDrawer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/InstanceLayout.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ProgramSet.h"

namespace engine::gl {
namespace {

// Writes 24 floats per instance: the matrix column by column, then tint, then atlas rectangle. The
// instance attributes must be laid out in the same order.
void Append(std::vector<float>& data, const DrawInstance& inst) {
    const float* m = glm::value_ptr(inst.model);
    data.insert(data.end(), m, m + 16);
    data.insert(data.end(), {inst.tint.r, inst.tint.g, inst.tint.b, inst.tint.a});
    const float* uv = glm::value_ptr(inst.uvRect);
    data.insert(data.end(), uv, uv + 4);
}

}  // namespace

void BatchDrawer::UploadInstances(unsigned instanceBuffer, const std::vector<const std::vector<DrawBatch>*>& groups) {
    instanceData_.clear();
    firstInstances_.clear();
    nextBatch_ = 0;
    ++uploads_;
    Append(instanceData_, DrawInstance{});
    std::size_t count = kPlainInstance + 1;
    for (const auto* group : groups)
        for (const DrawBatch& batch : *group) {
            // Starts count instances, not floats, and follow the plain one: batches of 3 and 2
            // instances start at 1 and 4.
            firstInstances_.push_back(count);
            for (const DrawInstance& inst : batch.instances) Append(instanceData_, inst);
            count += batch.instances.size();
        }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // This replaces the whole buffer, so the instances of an earlier upload are gone and its
    // groups can no longer be drawn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);
}

void BatchDrawer::DrawGroup(const std::vector<DrawBatch>& group) {
    // The cursor moves on even when Draw returns early, which keeps later batches matched to their
    // starts.
    for (const DrawBatch& batch : group) Draw(batch, firstInstances_.at(nextBatch_++));
}

bool BatchDrawer::ApplyLook(const Look& look) {
    // A cutoff of zero or less drops no pixel: such looks need no cutoff test.
    const unsigned features = (look.texture ? kTextured : 0u) | (look.lit ? kLit : 0u) |
                              (programs_.view().fog ? kFog : 0u) | (look.alphaCutoff > 0.0f ? kAlphaCutoff : 0u);
    const Program* program = programs_.Use(features);
    if (!program) return false;
    program->Set("u_color", Vec4(look.color.r, look.color.g, look.color.b, look.color.a));
    if (features & kAlphaCutoff) program->Set("u_alphaCutoff", look.alphaCutoff);
    if (look.texture) {
        BindTexture(cache_.TextureFor(*look.texture));
    }
    return true;
}

void BatchDrawer::ApplyMask(MaskInteraction mask) {
    if (mask == MaskInteraction::None) {
        SetEnabled(GL_STENCIL_TEST, false);
        return;
    }
    SetEnabled(GL_STENCIL_TEST, true);
    // Sprites only test the mark and leave it unchanged, so later sprites see the same masks.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(mask == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
}

void BatchDrawer::Draw(const DrawBatch& batch, std::size_t firstInstance) {
    GpuMesh& gpu = cache_.MeshFor(*batch.mesh);
    const auto [firstIndex, indexCount] = gpu.subMeshes.at(static_cast<std::size_t>(batch.subMesh));
    // ApplyLook comes last in the test, so an empty batch switches no program.
    if (indexCount == 0 || batch.instances.empty() || !ApplyLook(batch.look)) return;
    // Batches of other passes keep the stencil state their caller set.
    if (batch.pass == DrawPass::Transparent) ApplyMask(batch.mask);
    SetEnabled(GL_CULL_FACE, batch.cullBackFaces);
    // The vertex array is bound before its attributes are pointed, because GL records the pointers
    // in the bound one.
    BindVertexArray(gpu.vao);
    // A vertex array keeps its pointers: batches that reuse its last instances need no new ones.
    if (gpu.firstInstance != firstInstance) {
        PointInstanceAttributes(firstInstance);
        gpu.firstInstance = firstInstance;
    }
    // The offset is in bytes: first index 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instances.size()));
    ++drawCalls_;
}

}  // namespace engine::gl
