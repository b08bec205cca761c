/*
 * Opens an EGL display without a window, makes a GL context on it and gives that context a
 * framebuffer object to draw into. Creation runs in a fixed order (display, API, context, make
 * current, framebuffer) because the later steps need the earlier ones. Each result is stored in
 * the object as soon as it exists, so a failed step just returns null and the destructor releases
 * what was made.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <cstdio>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/gl/Gl.h"

namespace engine::gl {
namespace {

// eglGetError also resets the stored error, so this has to run right after the failing call, and
// only once for it.
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

EGLDisplay SurfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive";
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> c(new OffscreenContext());
    c->width_ = width;
    c->height_ = height;
    EGLDisplay display = SurfacelessDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = EglError("opening an EGL surfaceless display");
        return nullptr;
    }
    // Stored only once initialised: the destructor takes a null display_ to mean there is nothing
    // to tear down.
    c->display_ = display;
    // eglCreateContext makes a context for the bound API, which is OpenGL ES until this call
    // changes it.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = EglError("choosing the OpenGL API");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // No config is needed, as no EGL surface is drawn to; the pixel formats come from the
    // renderbuffers.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError("making a GL 3.3 core context");
        return nullptr;
    }
    c->context_ = context;
    if (!c->MakeCurrent()) {
        error = EglError("making the offscreen context current");
        return nullptr;
    }
    if (!c->CreateFramebuffer(error)) return nullptr;
    return c;
}

bool OffscreenContext::MakeCurrent() {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_)) == EGL_TRUE;
}

bool OffscreenContext::CreateFramebuffer(std::string& error) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer of " + std::to_string(width_) + "x" + std::to_string(height_) + " is incomplete";
        return false;
    }
    return true;
}

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    // GL names can only be deleted with their own context current; names that are still 0 are
    // ignored.
    if (context_ && MakeCurrent()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depthStencil_);
    }
    // A context that is still current would only be marked for destruction, so it is released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, static_cast<EGLContext>(context_));
    eglTerminate(display_);
}

}  // namespace engine::gl
