#pragma once
// Turns SDL's mouse and touch events into the game's primary pointer (see PrimaryPointer):
// positions from window points or normalised touch coordinates to drawable pixels.
#include <SDL.h>

#include <optional>

#include "app/PrimaryPointer.h"

namespace app {

class PointerTranslator {
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // The pointer event for an SDL event, if it is one.
    std::optional<engine::PointerEvent> Translate(const SDL_Event& e);
    // An up event when the pointer is down (the window lost focus mid-press), so it is not
    // left held.
    std::optional<engine::PointerEvent> Release() { return pointer_.Release(); }
    // The pointer itself, for the keys that drive it too.
    PrimaryPointer& pointer() { return pointer_; }

private:
    engine::Vec2 FromWindow(float x, float y) const;
    engine::Vec2 FromTouch(float x, float y) const;

    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    PrimaryPointer pointer_;
};

}  // namespace app
