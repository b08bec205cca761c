#include "app/desktop/PointerTranslator.h"

#include <algorithm>

namespace app {

using engine::PointerEvent;
using engine::Vec2;

void PointerTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

Vec2 PointerTranslator::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    return {x * sx, static_cast<float>(drawableHeight_) - y * sy};
}

Vec2 PointerTranslator::FromTouch(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

PointerEvent PointerTranslator::Make(PointerEvent::Type type, Vec2 at) {
    last_ = at;
    if (type == PointerEvent::Type::Down) down_ = true;
    if (type == PointerEvent::Type::Up) down_ = false;
    return {type, at};
}

std::optional<PointerEvent> PointerTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse copies are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return {};
            const bool press = e.type == SDL_MOUSEBUTTONDOWN;
            if (press == down_) return {};
            return Make(press ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                        FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        case SDL_MOUSEMOTION:
            // A finger has no hover: moves count only while pressed.
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_ || !down_) return {};
            return Make(PointerEvent::Type::Move, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        case SDL_FINGERDOWN:
            if (finger_ || down_) return {};
            finger_ = e.tfinger.fingerId;
            return Make(PointerEvent::Type::Down, FromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERMOTION:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return {};
            return Make(PointerEvent::Type::Move, FromTouch(e.tfinger.x, e.tfinger.y));
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != e.tfinger.fingerId) return {};
            finger_.reset();
            return Make(PointerEvent::Type::Up, FromTouch(e.tfinger.x, e.tfinger.y));
        default: return {};
    }
}

std::optional<PointerEvent> PointerTranslator::Release() {
    if (!down_) return {};
    finger_.reset();
    return Make(PointerEvent::Type::Up, last_);
}

}  // namespace app
