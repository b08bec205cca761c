#pragma once
// A GL 3.3 core context with no window and no display server (EGL on Mesa's surfaceless
// platform), drawing into a framebuffer object of a given size: screenshots and benchmarks.
#include <memory>
#include <string>

#include "engine/render/gl/GlRenderer.h"

namespace engine::gl {

class OffscreenContext {
public:
    // Null, with `error` saying what failed, when no such context can be made here.
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes the context current again (it is current after Create).
    bool MakeCurrent();
    RenderTarget target() const { return {framebuffer_, width_, height_}; }

private:
    OffscreenContext() = default;
    bool CreateFramebuffer(std::string& error);

    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
