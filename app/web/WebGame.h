#pragma once
// The game in the page: one session drawn into the canvas, one frame per animation frame, paused
// while the tab is hidden.
#include <optional>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/PrimaryPointer.h"
#include "app/web/Canvas.h"

namespace engine {
class GlRenderer;
}

namespace app {

class WebGame {
public:
    WebGame();

    // Opens the save, loads the scene, readies the renderer and the browser's services; false
    // (logged, and shown on the page) when the game cannot run here.
    bool Start(AppOptions options);
    // One animation frame: the game's frame unless paused; the first frame drawn raises the flag.
    void Frame();

    // The tab was hidden (true) or shown again (false).
    void SetPaused(bool paused);
    // The page's layout changed: refits the drawing buffer and tells the game and the renderer.
    void Resize();
    const CanvasSize& canvas() const { return canvas_; }
    PrimaryPointer& pointer() { return pointer_; }
    // A pointer event from the page, if the pointer made one.
    void Queue(const PrimaryPointer::Event& event);

private:
    GameSession session_;
    engine::GlRenderer* renderer_ = nullptr;
    FrameClock clock_;
    PrimaryPointer pointer_;
    CanvasSize canvas_;
    bool paused_ = false;
    bool firstFrameMarked_ = false;
};

}  // namespace app
