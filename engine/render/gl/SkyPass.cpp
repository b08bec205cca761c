/*
 * Paints a colour gradient behind the world with one screen-covering triangle. Draw first has
 * Ready build the program and an empty vertex array; a failed build is remembered, so it is logged
 * once and later calls return false at once. The camera's rotation and field of view become three
 * direction vectors for the vertex shader.
 */
#include "engine/render/gl/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/ViewCamera.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {
namespace {
Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

SkyPass::~SkyPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool SkyPass::Ready() {
    if (program_) return true;
    if (failed_) return false;
    std::string error;
    program_ = Program::Link(SkyVertexShaderSource(dialect_), SkyFragmentShaderSource(dialect_), error);
    if (!program_) {
        failed_ = true;
        Log::Error("renderer: sky shader: ", error);
        return false;
    }
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

bool SkyPass::Draw(const SkyMaterial& sky, const ViewCamera& view, float aspect) {
    if (!Ready()) return false;
    // The camera looks along its +z with +x to the right of the screen and +y to its top.
    const float halfHeight = std::tan(glm::radians(math::Clamp(view.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    program_->Use();
    program_->Set("u_skyCentre", view.rotation * math::kForward);
    // At a 90 degree field of view halfHeight is 1, so an aspect of 2 makes this vector 2 long.
    program_->Set("u_skyRight", view.rotation * math::kRight * (halfHeight * aspect));
    program_->Set("u_skyUp", view.rotation * math::kUp * halfHeight);
    program_->Set("u_skyTop", Rgb(sky.color));
    program_->Set("u_skyHorizon", Rgb(sky.horizonColor));
    program_->Set("u_skyExponent", std::max(sky.exponent, 0.0f));
    // At the far plane: only where the world has drawn nothing.
    SetEnabled(GL_DEPTH_TEST, true);
    // The triangle lies at depth 1, so GL_LESS would reject it against a buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    SetEnabled(GL_BLEND, false);
    SetEnabled(GL_CULL_FACE, false);
    BindVertexArray(vertexArray_);
    // The shader derives the corners (-1, -1), (3, -1) and (-1, 3) from gl_VertexID.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    BindVertexArray(0);
    glDepthMask(GL_TRUE);
    return true;
}

}  // namespace engine::gl
