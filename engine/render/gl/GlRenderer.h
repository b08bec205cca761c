#pragma once
// Draws a scene with OpenGL in frame step 7: the main camera's view (opaque batches; then,
// where they left the far plane, the sky and the background canvases; then blob shadows, sprite
// masks into the stencil, see-through draws back to front), then the UI over it with its model
// views. Made by a front end that has a current GL context; runs without
// one have no renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Subsystem.h"
#include "engine/ui/Rect.h"

namespace engine {

class Bitmap;
class Camera;
class Renderer;
struct UIDrawCommand;
struct ViewCamera;

namespace gl {
class ProgramSet;
class GpuCache;
class BatchDrawer;
class UiPass;
class SkyPass;
}  // namespace gl

// Where frames go: a framebuffer object, or 0 for the window's own.
struct RenderTarget {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
};

class GlRenderer : public Subsystem {
public:
    explicit GlRenderer(Scene& scene);
    ~GlRenderer() override;

    // Runs after every other subsystem's turn at the frame's drawing point.
    int Order() const override { return 1000; }
    void Render() override;

    // False when the GL could not build what the renderer needs; error() says why.
    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }

    void SetTarget(const RenderTarget& target) { target_ = target; }
    const RenderTarget& target() const { return target_; }
    // Draw calls of the last frame drawn.
    int drawCalls() const { return drawCalls_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    // The target's pixels as they are now: RGBA, rows from the top.
    std::unique_ptr<Bitmap> ReadPixels() const;

private:
    using Filter = std::function<bool(const Renderer&)>;
    void Clear(const Color& colour);
    // `afterOpaque` runs once the opaque draws are in (the sky and background canvases).
    void DrawView(const ViewCamera& view, const Rect& viewport, const Filter& include,
                  const std::function<void()>& afterOpaque = {});
    void DrawModel(const UIDrawCommand& command);
    void SetViewUniforms(const ViewCamera& view, const Mat4& viewProjection);

    bool ready_ = false;
    std::string error_;
    RenderTarget target_;
    unsigned instanceBuffer_ = 0;
    std::unique_ptr<gl::ProgramSet> programs_;
    std::unique_ptr<gl::GpuCache> cache_;
    std::unique_ptr<gl::BatchDrawer> drawer_;
    std::unique_ptr<gl::UiPass> ui_;
    std::unique_ptr<gl::SkyPass> sky_;
    int drawCalls_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace engine
