/*
 * Turns SDL mouse and finger events into engine pointer events, in drawable pixels with y counted
 * upward from the bottom. Translate converts the position with the sizes last given to SetSizes,
 * then leaves the press, move or release to pointer_, whose answer it returns.
 */
#include "app/desktop/PointerTranslator.h"

#include <algorithm>

namespace app {

using engine::Vec2;

void PointerTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, so that a window reported with zero size cannot cause a division by zero in
    // FromWindow.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

Vec2 PointerTranslator::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // SDL counts y downward, hence the flip: in an 800x600 window with a 1600x1200 drawable, (100,
    // 50) becomes (200, 1100).
    return {x * sx, static_cast<float>(drawableHeight_) - y * sy};
}

Vec2 PointerTranslator::FromTouch(float x, float y) const {
    // SDL gives touches as shares from 0 to 1, so the window's size plays no part.
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

std::optional<engine::PointerEvent> PointerTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse copies are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
            const Vec2 at = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return e.type == SDL_MOUSEBUTTONDOWN ? pointer_.MouseDown(at) : pointer_.MouseUp(at);
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return pointer_.MouseMove(FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        case SDL_FINGERDOWN: return pointer_.FingerDown(e.tfinger.fingerId, FromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERMOTION: return pointer_.FingerMove(e.tfinger.fingerId, FromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERUP: return pointer_.FingerUp(e.tfinger.fingerId, FromTouch(e.tfinger.x, e.tfinger.y));
        default: return {};
    }
}

}  // namespace app
