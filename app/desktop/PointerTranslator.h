#pragma once
// Turns SDL's mouse and touch events into the game's primary pointer: the left mouse button,
// or the first finger down until it lifts. Positions in drawable pixels, origin bottom-left.
#include <SDL.h>

#include <optional>

#include "engine/scene/Input.h"

namespace app {

class PointerTranslator {
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // The pointer event for an SDL event, if it is one.
    std::optional<engine::PointerEvent> Translate(const SDL_Event& e);
    // An up event when the pointer is down (the window lost focus mid-press), so it is not
    // left held.
    std::optional<engine::PointerEvent> Release();

private:
    engine::Vec2 FromWindow(float x, float y) const;
    engine::Vec2 FromTouch(float x, float y) const;
    engine::PointerEvent Make(engine::PointerEvent::Type type, engine::Vec2 at);

    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    bool down_ = false;
    std::optional<SDL_FingerID> finger_;
    engine::Vec2 last_{0, 0};
};

}  // namespace app
