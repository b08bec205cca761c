/*
 * Opens an SDL window with a GL context and runs the game in it until a quit event. The window
 * must be open before the session starts, and it outlives the session, because the renderer draws
 * through the window's context. Each turn of the loop first handles waiting events, then runs one
 * frame, swaps the buffers and waits for the clock. Losing focus or being minimised pauses the
 * game, and the loop then sleeps until SDL has an event.
 */
#include "app/desktop/Window.h"

#include <SDL.h>

#include <string>

#include "app/GameSession.h"
#include "app/FrameClock.h"
#include "app/desktop/PointerTranslator.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {
namespace {

// SDL falls back to drivers that show nothing when no display is reachable.
bool HasVisibleDisplay() {
    // SDL returns null here when no video driver is running, and a std::string must not be built
    // from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "offscreen" && driver != "dummy" && SDL_GetNumVideoDisplays() > 0;
}

// The SDL window with its GL 3.3 core context; closes both when it goes.
class GameWindow {
public:
    bool Open(const AppOptions& options) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events only
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL video cannot start");
        // Set as soon as SDL is up, so the destructor also shuts it down when a later step in Open
        // fails.
        sdlStarted_ = true;
        if (!HasVisibleDisplay()) {
            engine::Log::Error("window: there is no display to show a window on (--headless runs without one)");
            return false;
        }
        // SDL reads these attributes while it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow("Duvevidi", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail("the window cannot be opened");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail("no OpenGL 3.3 core context for the window");
        // A driver may refuse to sync swaps to the display; opening carries on regardless, as the
        // loop also waits on its own clock.
        SDL_GL_SetSwapInterval(1);
        return true;
    }
    // Undoes Open in reverse order, since the context needs its window and both need SDL running.
    // The checks cover an Open that stopped half way.
    ~GameWindow() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (sdlStarted_) SDL_Quit();
    }
    SDL_Window* get() const { return window_; }

private:
    bool Fail(const char* what) {
        engine::Log::Error("window: ", what, ": ", SDL_GetError());
        return false;
    }
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// The game in the window: input, pauses, sizes and the paced frame loop.
class WindowLoop {
public:
    WindowLoop(GameWindow& window, GameSession& session, engine::GlRenderer& renderer)
        : window_(window), session_(session), renderer_(renderer), clock_(TargetRate()) {}

    // Sizes are set once before the first frame, as a size event comes only when something
    // changes.
    void Run() {
        UpdateSizes();
        while (running_) {
            SDL_Event e;
            if (paused_) {
                if (SDL_WaitEvent(&e)) Handle(e);  // no frames and no time while paused
                continue;
            }
            while (SDL_PollEvent(&e)) Handle(e);
            // An event handled just now may have quit or paused the game; going back to the loop's
            // top avoids running one more frame.
            if (!running_ || paused_) continue;
            // Asked again before each frame, so a target rate changed by the game takes effect at
            // once.
            clock_.SetRate(TargetRate());
            session_.Frame(clock_.BeginFrame());
            SDL_GL_SwapWindow(window_.get());
            clock_.WaitForNextFrame();
        }
    }

private:
    // The game's target frame rate, or the display's usual 60.
    static int TargetRate() {
        const int fps = engine::Application::targetFrameRate();
        return fps > 0 ? fps : 60;
    }

    // A quit only clears running_; Run sees it before the next frame, also when it was paused.
    void Handle(const SDL_Event& e) {
        if (e.type == SDL_QUIT) running_ = false;
        else if (e.type == SDL_WINDOWEVENT) HandleWindow(e.window.event);
        else if (auto pointer = pointer_.Translate(e)) session_.scene().input().Queue(*pointer);
    }

    // Minimising can send both a focus loss and a minimise event; SetPaused ignores the second, so
    // the order and number of these events do not matter.
    void HandleWindow(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSizes(); break;
            default: break;
        }
    }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) {
            // Releases a held pointer, since the real up event may go to another window and the
            // game would resume with it still pressed.
            if (auto up = pointer_.Release()) session_.scene().input().Queue(*up);
        } else {
            // The clock has to hear of the resume before the next BeginFrame, which comes only
            // after this event is handled.
            clock_.Resume();
        }
        engine::Application::Pause(paused);
    }

    // The translator needs both sizes to convert points to pixels; input and renderer work in
    // drawable pixels alone. Updating the three together keeps taps in line with the picture.
    void UpdateSizes() {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        SDL_GL_GetDrawableSize(window_.get(), &dw, &dh);
        pointer_.SetSizes(w, h, dw, dh);
        session_.scene().input().SetScreenSize(dw, dh);
        renderer_.SetTarget({0, dw, dh});
    }

    GameWindow& window_;
    GameSession& session_;
    engine::GlRenderer& renderer_;
    FrameClock clock_;
    PointerTranslator pointer_;
    bool running_ = true;
    bool paused_ = false;
};

}  // namespace

int RunWindow(const AppOptions& options) {
    GameWindow window;
    if (!window.Open(options)) return 1;
    // Declared after the window so that it is destroyed first, while the GL context still exists.
    GameSession session;
    if (!session.Start(options)) return 1;
    auto& renderer = session.scene().GetSubsystem<engine::GlRenderer>();
    if (!renderer.ready()) return 1;
    WindowLoop(window, session, renderer).Run();
    return 0;
}

// Starts SDL video just for the check and shuts it down again, so RunWindow can later start it
// afresh.
bool CanOpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const bool visible = HasVisibleDisplay();
    SDL_Quit();
    return visible;
}

}  // namespace app
