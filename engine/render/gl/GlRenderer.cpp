/*
 * Draws a frame: the main camera's world, then the UI, with model views drawn as small worlds
 * inside it. Render builds the UI list first, because the main camera leaves out the objects that
 * model views show. DrawView serves both kinds of view: it collects and uploads the batches, then
 * plays opaque, shadow, mask and transparent groups in that order. The sky and background canvases
 * are drawn by a callback between opaque and shadows, after which DrawView sets up its own state
 * again.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/ViewCamera.h"
#include "engine/render/gl/BatchDrawer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/ProgramSet.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/UiPass.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Climbs the parents from the renderer's object, so the root's own renderers count as under it.
bool IsUnder(const Renderer& r, const GameObject& root) {
    for (const Transform* t = r.transform(); t; t = t->parent())
        if (t == root.transform()) return true;
    return false;
}

// The objects model views show, which the main camera leaves out.
std::vector<const GameObject*> ModelTargets(const UIDrawList& ui) {
    std::vector<const GameObject*> targets;
    for (const UIDrawCommand& c : ui.commands)
        if (c.kind == UIDrawKind::Model && c.modelView->target) targets.push_back(c.modelView->target.get());
    return targets;
}

void SetViewport(const Rect& r) {
    gl::SetViewport(static_cast<GLint>(r.min.x), static_cast<GLint>(r.min.y), static_cast<GLsizei>(r.width()),
                    static_cast<GLsizei>(r.height()));
}

}  // namespace

// Needs a current GL context. If the programs cannot be made, `ready_` is not set here and the
// error text is kept; Render does nothing until it is set.
GlRenderer::GlRenderer(Scene& scene) : Subsystem(scene) {
    programs_ = gl::ProgramSet::Create(gl::NativeDialect(), error_);
    if (!programs_) {
        Log::Error("renderer: ", error_);
        return;
    }
    glGenBuffers(1, &instanceBuffer_);
    // The cache takes the buffer's name, so the buffer is generated first.
    cache_ = std::make_unique<gl::GpuCache>(instanceBuffer_);
    drawer_ = std::make_unique<gl::BatchDrawer>(*programs_, *cache_);
    ui_ = std::make_unique<gl::UiPass>(*programs_, *drawer_);
    drawer_->UploadInstances(instanceBuffer_, {});  // the plain instance, for a UI drawn without a world
    sky_ = std::make_unique<gl::SkyPass>(gl::NativeDialect());
    ready_ = true;
}

GlRenderer::~GlRenderer() {
    // Users go before what they use: the drawer holds references to the cache and the programs. GL
    // objects are deleted here, so the context must still be current.
    sky_.reset();
    ui_.reset();
    drawer_.reset();
    cache_.reset();
    programs_.reset();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::Render() {
    // A target without area is left alone, which also keeps the aspect ratio below from dividing
    // by zero.
    if (!ready_ || target_.width <= 0 || target_.height <= 0) return;
    drawer_->ResetCount();
    gl::ForgetState();
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    // glClear obeys the scissor and the colour, depth and stencil masks, so all are opened before
    // Clear.
    gl::SetEnabled(GL_SCISSOR_TEST, false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    const Camera* camera = Camera::MainOf(scene());
    const Rect screen{{0, 0}, {static_cast<float>(target_.width), static_cast<float>(target_.height)}};
    const Material* sky = camera ? RenderSettings::skybox() : nullptr;
    // Only a SkyMaterial gets the gradient pass; any other sky material shows just as the clear
    // colour.
    const auto* gradient = dynamic_cast<const SkyMaterial*>(sky);
    Clear(gradient ? gradient->horizonColor : sky ? sky->color : camera ? camera->backgroundColor : Color::Black());

    const UIDrawList ui = BuildDrawList(scene());
    const auto targets = ModelTargets(ui);
    ui_->Build(ui);
    auto drawModel = [&](const UIDrawCommand& c) { DrawModel(c); };
    // The sky and the background canvases go where the opaque world left the far plane, so
    // their pixels are shaded only where they show.
    auto behindWorld = [&] {
        if (gradient) {
            SetViewport(screen);
            if (sky_->Draw(*gradient, ViewCamera::Of(*camera), screen.width() / screen.height())) drawer_->CountDraw();
        }
        ui_->Draw(ui, 0, ui.backgroundCommands, target_.width, target_.height, drawModel, true);
    };
    if (camera)
        DrawView(
            ViewCamera::Of(*camera), screen,
            [&](const Renderer& r) {
                return std::none_of(targets.begin(), targets.end(), [&](const GameObject* t) { return IsUnder(r, *t); });
            },
            behindWorld);
    else
        behindWorld();
    // Starts where the background commands ended, so the two calls together cover the whole UI
    // list without overlap.
    ui_->Draw(ui, ui.backgroundCommands, ui.commands.size(), target_.width, target_.height, drawModel, false);

    // Unbinding keeps later index buffer bindings from changing the last mesh's vertex array.
    gl::BindVertexArray(0);
    cache_->EndFrame();
    drawCalls_ = drawer_->drawCalls();
    ++framesDrawn_;
}

// The cleared colour is the sky's where there is one (its horizon for a gradient, its colour for
// any other material), else the camera's background.
void GlRenderer::Clear(const Color& colour) {
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::SetViewUniforms(const ViewCamera& view, const Mat4& viewProjection) {
    gl::ViewUniforms u;
    u.viewProjection = viewProjection;
    u.cameraPosition = view.position;
    const auto& lights = scene().GetSubsystem<RenderWorld>().lights.items();
    // Only the first light of the list is used. Without one, the zero light colour leaves the
    // ambient light alone, and the direction is just a valid filler.
    const Light* light = lights.empty() ? nullptr : lights.front();
    u.lightDirection = light ? math::Normalized(light->direction()) : Vec3(0, -1, 0);
    u.lightColor = light ? Rgb(light->color) * light->intensity : Vec3(0);
    u.ambient = Rgb(RenderSettings::ambientLight());
    u.fog = RenderSettings::fog();
    u.fogRange = Vec2(RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance());
    u.fogColor = Rgb(RenderSettings::fogColor());
    programs_->SetView(u);
}

void GlRenderer::DrawView(const ViewCamera& view, const Rect& viewport, const Filter& include,
                          const std::function<void()>& afterOpaque) {
    // An empty viewport would also give the projection a meaningless aspect ratio.
    if (viewport.empty()) return;
    const Mat4 viewProjection = view.ProjectionMatrix(viewport.width() / viewport.height()) * view.ViewMatrix();
    DrawList list(ViewPoint{view.position, view.rotation});
    // Culling and detail are set before the draws are collected, and the frustum comes from the
    // same matrix the shaders get, so both agree on what is in view.
    list.CullTo(Frustum::Of(viewProjection));
    list.DetailFor(view.PixelsPerUnit(viewport.width(), viewport.height()));
    CollectDraws(scene().GetSubsystem<RenderWorld>(), list, include);
    SetViewport(viewport);
    SetViewUniforms(view, viewProjection);
    // The joined list is kept for upload, drawing and skipping alike, as starts are matched by
    // batch count and a different grouping would shift them.
    const std::vector<DrawBatch> opaque = JoinColours(list.opaque());
    drawer_->UploadInstances(instanceBuffer_, {&opaque, &list.shadows(), &list.masks(), &list.transparent()});

    gl::SetEnabled(GL_DEPTH_TEST, true);
    // Less-or-equal lets what is drawn exactly at the cleared far depth pass, which the sky behind
    // the world relies on.
    glDepthFunc(GL_LEQUAL);
    gl::SetEnabled(GL_BLEND, false);
    drawer_->DrawGroup(opaque);
    if (afterOpaque) {
        const std::uint64_t uploads = drawer_->uploads();
        afterOpaque();
        // What came between set programs and uniforms of its own; a model view drawn there also
        // replaced the instances.
        SetViewport(viewport);
        SetViewUniforms(view, viewProjection);
        // A new upload puts the cursor back to the first batch. With 5 opaque batches, skipping
        // them moves it to entry 5, where the shadows begin. Without a new upload it already
        // stands there.
        if (drawer_->uploads() != uploads) {
            drawer_->UploadInstances(instanceBuffer_, {&opaque, &list.shadows(), &list.masks(), &list.transparent()});
            drawer_->SkipGroup(opaque);
        }
        gl::SetEnabled(GL_DEPTH_TEST, true);
        glDepthFunc(GL_LEQUAL);
    }

    gl::SetEnabled(GL_BLEND, true);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here on draws test depth but do not write it, so see-through surfaces do not cut holes
    // in one another.
    glDepthMask(GL_FALSE);
    gl::SetEnabled(GL_POLYGON_OFFSET_FILL, true);
    // Pulls the shadows slightly toward the viewer, so they do not flicker against the ground they
    // lie on.
    glPolygonOffset(-1.0f, -1.0f);
    drawer_->DrawGroup(list.shadows());
    gl::SetEnabled(GL_POLYGON_OFFSET_FILL, false);

    // Mask shapes mark the stencil only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl::SetEnabled(GL_STENCIL_TEST, true);
    // Writes 1 where a mask pixel passes the depth test, the value ApplyMask compares with. Mask
    // parts behind opaque geometry leave no mark.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawer_->DrawGroup(list.masks());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::SetEnabled(GL_STENCIL_TEST, false);

    drawer_->DrawGroup(list.transparent());
    // Transparent batches switch the stencil test themselves, so the last one may have left it on.
    gl::SetEnabled(GL_STENCIL_TEST, false);
    gl::SetEnabled(GL_BLEND, false);
    // Depth writes must be on again, or a later depth clear would have no effect.
    glDepthMask(GL_TRUE);
}

// A model view: its target's subtree only, from its own camera, inside its area.
void GlRenderer::DrawModel(const UIDrawCommand& c) {
    const ModelView& view = *c.modelView;
    const GameObject* target = view.target.get();
    if (!target) return;
    // The scissor takes the visible part while the viewport keeps its full area, so a partly
    // clipped model is cut off and not squeezed.
    const Rect visible = c.viewport.Intersect(c.clip);
    if (visible.empty()) return;
    gl::SetEnabled(GL_SCISSOR_TEST, true);
    gl::SetScissor(static_cast<GLint>(visible.min.x), static_cast<GLint>(visible.min.y),
                   static_cast<GLsizei>(visible.width()), static_cast<GLsizei>(visible.height()));
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // The scissor limits this clear to the visible area. Colour is kept, so the UI already drawn
    // stays behind the model, while old depth and mask marks cannot affect it.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const ViewCamera camera{view.CameraPosition(), view.CameraRotation(), view.fieldOfView, view.nearPlane, view.farPlane};
    // No callback is passed, so a model view draws no sky or UI and cannot start another model
    // view.
    DrawView(camera, c.viewport, [&](const Renderer& r) { return IsUnder(r, *target); });
    gl::SetEnabled(GL_SCISSOR_TEST, false);
}

std::unique_ptr<Bitmap> GlRenderer::ReadPixels() const {
    auto bitmap = std::make_unique<Bitmap>(target_.width, target_.height, Bitmap::Format::RGBA8);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(target_.width) * target_.height * 4);
    glReadPixels(0, 0, target_.width, target_.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(target_.width) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: at height 3, bitmap row 0
    // comes from row 2.
    for (int y = 0; y < target_.height; ++y)
        std::copy_n(bottomUp.data() + (target_.height - 1 - y) * row, row, bitmap->row(y));
    bitmap->MarkChanged();
    return bitmap;
}

}  // namespace engine
