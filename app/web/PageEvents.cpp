/*
 * Turns browser callbacks into calls on one WebGame, which each callback receives as its user data
 * pointer. Touch and mouse positions are scaled to buffer pixels, run through the game's
 * PrimaryPointer, and whatever event it makes is queued. Visibility and resize callbacks go
 * straight to the game, and a resize also refreshes the canvas size that later positions are
 * scaled with.
 */
#include "app/web/PageEvents.h"

#include <emscripten/html5.h>

#include "app/web/WebGame.h"

namespace app {
namespace {

constexpr const char* kCanvas = "#canvas";

// Canvas-relative CSS pixels (the events are the canvas's own) to drawable pixels, origin
// bottom-left.
engine::Vec2 ToPixels(const WebGame& game, long x, long y) {
    // With a 360 x 640 layout and a 720 x 1280 buffer, a touch at (90, 160) becomes (180, 960):
    // both are doubled, then y is taken from the height because CSS counts down from the top.
    const CanvasSize& c = game.canvas();
    const double sx = c.pixelWidth / c.cssWidth, sy = c.pixelHeight / c.cssHeight;
    return {static_cast<float>(x * sx), static_cast<float>(c.pixelHeight - y * sy)};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& game = *static_cast<WebGame*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are down but did not cause this event; without the test
        // they would be reported again with every change to another finger.
        if (!t.isChanged) continue;
        const engine::Vec2 at = ToPixels(game, t.targetX, t.targetY);
        PrimaryPointer& p = game.pointer();
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) game.Queue(p.FingerDown(t.identifier, at));
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) game.Queue(p.FingerMove(t.identifier, at));
        else game.Queue(p.FingerUp(t.identifier, at));
    }
    return EM_TRUE;  // no scrolling, no zoom and no mouse copies of the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& game = *static_cast<WebGame*>(data);
    // Only the primary button, number 0, presses or lifts the pointer. A move is let through first
    // because it is not caused by a button.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    const engine::Vec2 at = ToPixels(game, e->targetX, e->targetY);
    PrimaryPointer& p = game.pointer();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) game.Queue(p.MouseDown(at));
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) game.Queue(p.MouseMove(at));
    else game.Queue(p.MouseUp(at));
    return EM_FALSE;
}

// A release off the canvas lifts the pointer where it last was (over the canvas it is lifted
// there first, and this finds nothing held).
EM_BOOL OnMouseUpElsewhere(int, const EmscriptenMouseEvent* e, void* data) {
    auto& game = *static_cast<WebGame*>(data);
    if (e->button == 0) game.Queue(game.pointer().Release());
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    static_cast<WebGame*>(data)->SetPaused(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebGame*>(data)->Resize();
    return EM_FALSE;
}

}  // namespace

void ListenToPage(WebGame& game) {
    // The callbacks keep this raw pointer and nothing here unregisters them, so the game must
    // outlive the page's events. Start must also have succeeded, since a resize uses the renderer
    // it sets.
    emscripten_set_touchstart_callback(kCanvas, &game, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, &game, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, &game, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, &game, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, &game, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, &game, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, &game, EM_FALSE, OnMouse);
    // Listening on the window in the bubbling phase makes this run after the canvas's own mouseup
    // handler. In the capture phase it would come first and lift the pointer at its last position
    // instead of where the button was released.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &game, EM_FALSE, OnMouseUpElsewhere);
    emscripten_set_visibilitychange_callback(&game, EM_TRUE, OnVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &game, EM_TRUE, OnResize);
}

}  // namespace app
