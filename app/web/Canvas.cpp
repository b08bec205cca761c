/*
 * Sets up WebGL2 on the canvas element and matches the element's drawing buffer to its laid-out
 * size. The context is made once and made current, so later GL calls draw into it. The fitted size
 * keeps CSS and buffer pixels together, which lets a caller convert positions from one to the
 * other.
 */
#include "app/web/Canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace app {
namespace {
constexpr const char* kCanvas = "#canvas";
// Past twice the CSS size the eye gains little, while a phone's GPU pays for every pixel.
constexpr double kMostPixelRatio = 2.0;
}  // namespace

bool CreateWebGl2Context() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten returns a handle above zero on success and an error code otherwise, which is why
    // the log prints the value.
    if (context <= 0) {
        engine::Log::Error("web: this browser gives the canvas no WebGL2 context (code ", context, ")");
        return false;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        engine::Log::Error("web: the canvas's WebGL2 context cannot be made current");
        return false;
    }
    return true;
}

CanvasSize FitCanvas() {
    CanvasSize size;
    emscripten_get_element_css_size(kCanvas, &size.cssWidth, &size.cssHeight);
    // A canvas without layout can measure zero; the floor of 1 keeps the buffer from being empty
    // and lets callers divide by the CSS size.
    size.cssWidth = std::max(size.cssWidth, 1.0);
    size.cssHeight = std::max(size.cssHeight, 1.0);
    // A 360 x 640 canvas at a device ratio of 3 is held to 2 and gets a 720 x 1280 buffer; a ratio
    // of 0.5 is raised to 1.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMostPixelRatio);
    size.pixelWidth = static_cast<int>(std::lround(size.cssWidth * ratio));
    size.pixelHeight = static_cast<int>(std::lround(size.cssHeight * ratio));
    emscripten_set_canvas_element_size(kCanvas, size.pixelWidth, size.pixelHeight);
    return size;
}

}  // namespace app
