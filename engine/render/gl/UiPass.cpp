#include "engine/render/gl/UiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/BatchDrawer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/ProgramSet.h"
#include "engine/ui/UIDrawList.h"

namespace engine::gl {
namespace {

void Scissor(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.min.x)), y0 = static_cast<int>(std::floor(r.min.y));
    const int x1 = static_cast<int>(std::ceil(r.max.x)), y1 = static_cast<int>(std::ceil(r.max.y));
    SetScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// All depths mapped into [near, far]: (1, 1) puts everything at the far plane.
void SetDepthRange(float nearDepth, float farDepth) {
#if defined(__EMSCRIPTEN__) || defined(DUVEVIDI_GLES)
    glDepthRangef(nearDepth, farDepth);
#else
    glDepthRange(nearDepth, farDepth);
#endif
}

}  // namespace

// One sub-mesh per run of quads commands that look alike, so each run is one draw of the same
// mesh. A UI that did not move keeps its mesh, so its buffers are not sent to the GPU again.
void UiPass::Build(const UIDrawList& ui) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uv;
    std::vector<std::vector<std::uint32_t>> subMeshes;
    batches_.clear();
    batchOf_.clear();
    const UIDrawCommand* previous = nullptr;  // the quads command just before, if nothing came between
    for (std::size_t i = 0; i < ui.commands.size(); ++i) {
        const UIDrawCommand& c = ui.commands[i];
        if (c.kind != UIDrawKind::Quads) {
            batchOf_.push_back(batches_.size());
            previous = nullptr;
            continue;
        }
        // Drawn right after each other anyway, commands of one texture, colour and clip (a row of
        // clouds of one sprite) share a draw; never across the end of the background's commands.
        const bool joins = previous && i != ui.backgroundCommands && previous->texture == c.texture &&
                           previous->color == c.color && previous->clip == c.clip;
        previous = &c;
        batchOf_.push_back(joins ? kJoined : batches_.size());
        auto& indices = joins ? subMeshes.back() : subMeshes.emplace_back();
        for (const UIQuad& q : ui.QuadsOf(c)) {
            const auto base = static_cast<std::uint32_t>(positions.size());
            for (const UIVertex& v : q.v) {
                positions.emplace_back(v.position, 0.0f);
                uv.push_back(v.uv);
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        if (joins) continue;
        DrawBatch batch;
        batch.subMesh = static_cast<int>(subMeshes.size()) - 1;
        batch.look.color = c.color;
        batch.look.texture = c.texture;
        batch.pass = DrawPass::Transparent;
        batch.cullBackFaces = false;
        batch.instances.push_back({});
        batches_.push_back(std::move(batch));
    }
    if (!SameGeometry(positions, uv, subMeshes)) mesh_.SetGeometry(std::move(positions), {}, std::move(uv), std::move(subMeshes));
    for (DrawBatch& b : batches_) b.mesh = &mesh_;
}

bool UiPass::SameGeometry(const std::vector<Vec3>& positions, const std::vector<Vec2>& uv,
                          const std::vector<std::vector<std::uint32_t>>& subMeshes) const {
    if (positions != mesh_.vertices() || uv != mesh_.uv() || static_cast<int>(subMeshes.size()) != mesh_.subMeshCount())
        return false;
    for (std::size_t s = 0; s < subMeshes.size(); ++s)
        if (subMeshes[s] != mesh_.indices(static_cast<int>(s))) return false;
    return true;
}

void UiPass::Prepare(int width, int height, bool behindWorld) {
    ViewUniforms view;
    view.viewProjection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    view.flipV = false;
    programs_.SetView(view);
    SetViewport(0, 0, width, height);
    if (behindWorld) {
        SetEnabled(GL_DEPTH_TEST, true);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        SetDepthRange(1, 1);
    } else {
        SetEnabled(GL_DEPTH_TEST, false);
    }
    SetEnabled(GL_STENCIL_TEST, false);
    SetEnabled(GL_CULL_FACE, false);
    SetEnabled(GL_BLEND, true);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_SCISSOR_TEST, true);
}

void UiPass::Draw(const UIDrawList& ui, std::size_t first, std::size_t end, int width, int height,
                  const std::function<void(const UIDrawCommand&)>& drawModel, bool behindWorld) {
    end = std::min(end, std::min(ui.commands.size(), batchOf_.size()));
    if (first >= end) return;
    bool prepared = false;
    for (std::size_t i = first; i < end; ++i) {
        const UIDrawCommand& c = ui.commands[i];
        if (c.kind == UIDrawKind::Model) {
            drawModel(c);
            prepared = false;  // the model's draws changed the state and the instance buffer
            continue;
        }
        if (!prepared) Prepare(width, height, behindWorld);
        prepared = true;
        Scissor(c.clip);
        const std::size_t batch = batchOf_[i];
        if (batch == kJoined) continue;  // drawn with the command before it
        drawer_.Draw(batches_[batch], BatchDrawer::kPlainInstance);
    }
    SetEnabled(GL_SCISSOR_TEST, false);
    SetEnabled(GL_BLEND, false);
    if (behindWorld) {
        SetDepthRange(0, 1);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace engine::gl
