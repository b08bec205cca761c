#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/BatchDrawer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

GlRenderer::GlRenderer(Scene& scene) : Subsystem(scene) {
    program_ = gl::Program::Create(gl::NativeDialect(), error_);
    if (!program_) {
        Log::Error("renderer: ", error_);
        return;
    }
    glGenBuffers(1, &instanceBuffer_);
    cache_ = std::make_unique<gl::GpuCache>(instanceBuffer_);
    drawer_ = std::make_unique<gl::BatchDrawer>(*program_, *cache_);
    ready_ = true;
}

GlRenderer::~GlRenderer() {
    drawer_.reset();
    cache_.reset();
    program_.reset();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::Render() {
    if (!ready_ || target_.width <= 0 || target_.height <= 0) return;
    drawer_->ResetCount();
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(0, 0, target_.width, target_.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    const Camera* camera = Camera::MainOf(scene());
    const Color clear = camera ? camera->backgroundColor : Color::Black();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera) DrawScene(*camera);
    glBindVertexArray(0);
    cache_->EndFrame();
    drawCalls_ = drawer_->drawCalls();
    ++framesDrawn_;
}

void GlRenderer::SetFrameUniforms(const Camera& camera, const Mat4& viewProjection) {
    const gl::Program& p = *program_;
    p.Use();
    p.Set("u_viewProjection", viewProjection);
    p.Set("u_texture", 0);
    p.Set("u_flipV", 1);
    p.Set("u_cameraPosition", camera.transform()->position());
    const auto& lights = scene().GetSubsystem<RenderWorld>().lights.items();
    const Light* light = lights.empty() ? nullptr : lights.front();
    p.Set("u_lightDirection", light ? math::Normalized(light->direction()) : Vec3(0, -1, 0));
    p.Set("u_lightColor", light ? Rgb(light->color) * light->intensity : Vec3(0));
    p.Set("u_ambient", Rgb(RenderSettings::ambientLight()));
    p.Set("u_fog", RenderSettings::fog() ? 1 : 0);
    p.Set("u_fogRange", Vec2(RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance()));
    p.Set("u_fogColor", Rgb(RenderSettings::fogColor()));
}

void GlRenderer::DrawScene(const Camera& camera) {
    DrawList list(ViewPoint{camera.transform()->position(), camera.transform()->rotation()});
    CollectDraws(scene().GetSubsystem<RenderWorld>(), list);
    const float aspect = static_cast<float>(target_.width) / static_cast<float>(target_.height);
    SetFrameUniforms(camera, camera.ProjectionMatrix(aspect) * camera.ViewMatrix());
    drawer_->UploadInstances(instanceBuffer_, {&list.opaque(), &list.shadows(), &list.masks(), &list.transparent()});

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    drawer_->DrawGroup(list.opaque());

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    drawer_->DrawGroup(list.shadows());
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Mask shapes mark the stencil only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawer_->DrawGroup(list.masks());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);

    drawer_->DrawGroup(list.transparent());
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

Image GlRenderer::ReadPixels() const {
    Image image(target_.width, target_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target_.width, target_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    image.FlipRows();
    return image;
}

}  // namespace engine
