/*
 * Opens the SDL window with its OpenGL context and keeps track of where the window stands. Open
 * stops at the first step that fails and leaves what was already made to the destructor. The
 * windowed position and size live in place_: Moved refreshes them, and ToggleFullScreen goes back
 * to them when full screen ends.
 */
#include "app/desktop/GameWindow.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/PngDecoder.h"

namespace app {
namespace {

constexpr const char* kTitle = "Duvevidi";
constexpr const char* kIcon = "App/icon.png";

// SDL falls back to drivers that show nothing when no display is reachable.
bool HasVisibleDisplay() {
    // SDL returns null while no video driver is initialised, and a std::string must not be built
    // from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "offscreen" && driver != "dummy" && SDL_GetNumVideoDisplays() > 0;
}

// A kept place whose title bar would be off every display now (one was unplugged) is not used.
bool OnSomeDisplay(const WindowPlace& place) {
    // A strip 32 high along the window's top stands for the title bar. Any overlap will do: a
    // place at x 1920 misses a lone display spanning 0 to 1920, one at x 1900 touches it.
    const SDL_Rect grip{place.x, place.y, place.width, 32};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_HasIntersection(&bounds, &grip)) return true;
    }
    return false;
}

void SetIcon(SDL_Window* window) {
    std::string error;
    const auto file = engine::Resources::Root() / kIcon;
    auto icon = engine::DecodePngFile(file, error);
    if (!icon || icon->format() != engine::Bitmap::Format::RGBA8) {
        engine::Log::Warning("window: no icon: ", error.empty() ? file.string() + " is not RGBA" : error);
        return;
    }
    // The surface borrows the bitmap's pixels instead of copying them, so the icon must outlive
    // it. Each row takes width * 4 bytes, which is why only RGBA8 is let through above.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon->pixels().data()), icon->width(),
                                                              icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

bool GameWindow::Open(const AppOptions& options, const std::optional<WindowPlace>& kept) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL video cannot start");
    sdlStarted_ = true;
    if (!HasVisibleDisplay()) {
        engine::Log::Error("window: there is no display to show a window on (--headless runs without one)");
        return false;
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    place_ = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), options.width, options.height, false};
    // A size given in the options outranks the whole kept place, its position and full-screen
    // state included.
    if (kept && !options.sizeGiven && OnSomeDisplay(*kept)) place_ = *kept;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (place_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, place_.x, place_.y, place_.width, place_.height, flags);
    if (!window_) return Fail("the window cannot be opened");
    SetIcon(window_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Fail("no OpenGL 3.3 core context for the window");
    SDL_GL_SetSwapInterval(1);
    // Replaces the centred placeholders with the real coordinates. A window opened in full screen
    // keeps the place it was given, to return to later.
    if (!place_.fullScreen) Moved();
    return true;
}

// The context goes before its window and SDL last. Each step has its own check because Open may
// have stopped at any point.
GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool GameWindow::Fail(const char* what) {
    engine::Log::Error("window: ", what, ": ", SDL_GetError());
    return false;
}

bool GameWindow::FullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void GameWindow::ToggleFullScreen() {
    const bool full = !FullScreen();
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::Log::Warning("window: full screen cannot be ", full ? "entered" : "left", ": ", SDL_GetError());
        return;
    }
    // Recorded only once SDL has made the switch, so a failed one leaves the old state standing.
    place_.fullScreen = full;
    // Back from full screen at the windowed place, which not every window manager restores.
    if (!full) {
        SDL_SetWindowSize(window_, place_.width, place_.height);
        SDL_SetWindowPosition(window_, place_.x, place_.y);
    }
}

void GameWindow::Moved() {
    // The figures of a full-screen, minimised or maximised window would overwrite the plain
    // windowed place.
    if (FullScreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
    SDL_GetWindowPosition(window_, &place_.x, &place_.y);
    SDL_GetWindowSize(window_, &place_.width, &place_.height);
}

// SDL_Quit shuts down all of SDL, whoever started it, so call this only while no GameWindow is
// open.
bool CanOpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const bool visible = HasVisibleDisplay();
    SDL_Quit();
    return visible;
}

}  // namespace app
