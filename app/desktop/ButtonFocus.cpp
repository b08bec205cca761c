/*
 * Keeps the keyboard's chosen button and moves that choice between buttons. Every change goes
 * through Set, which takes the tint off the old button before the new one gets it. Pressable is
 * the shared test: the focus lookup, the Tab order and the search under a point all pass over a
 * button that fails it.
 */
#include "app/desktop/ButtonFocus.h"

#include <algorithm>

#include "app/autoplay/ScreenView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

engine::Rect ScreenRectOf(const engine::Button& button) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button.transform());
    return rect ? rect->ScreenRect() : engine::Rect{};
}

// Reading order on a screen whose y grows upwards: higher first, then left to right.
bool ReadsBefore(const engine::Button* a, const engine::Button* b) {
    const engine::Vec2 ca = ScreenRectOf(*a).center(), cb = ScreenRectOf(*b).center();
    return ca.y != cb.y ? ca.y > cb.y : ca.x < cb.x;
}

// The smallest pressable button under a point: the one drawn on whatever backdrop holds it.
engine::Button* ButtonAt(engine::Scene& scene, engine::Vec2 at) {
    engine::Button* found = nullptr;
    float area = 0;
    for (engine::Button* button : scene.FindObjectsOfType<engine::Button>()) {
        const engine::Rect rect = ScreenRectOf(*button);
        // With equal areas the button found first stays, since a later one must be strictly
        // smaller.
        if (!Pressable(*button) || !rect.Contains(at) || (found && rect.width() * rect.height() >= area)) continue;
        found = button;
        area = rect.width() * rect.height();
    }
    return found;
}

}  // namespace

bool Pressable(const engine::Button& button) {
    return button.gameObject()->activeInHierarchy() && button.IsInteractable() && !ScreenRectOf(button).empty();
}

engine::Button* ButtonFocus::focused() const {
    engine::Button* button = focused_.get();
    return button && Pressable(*button) ? button : nullptr;
}

void ButtonFocus::Set(engine::Button* button) {
    if (engine::Button* old = focused_.get(); old && old != button) old->focused(false);
    focused_ = button;
    if (button) button->focused(true);
}

void ButtonFocus::Update(engine::Scene& scene) {
    // The reference may still hold a button that is no longer pressable; Set then takes its tint
    // off too.
    if (focused_ && !focused()) Set(nullptr);
    const autoplay::ScreenView view = autoplay::LookAtScreen(scene);
    const bool endScreen = view.screen == autoplay::Screen::Finish || view.screen == autoplay::Screen::Lose;
    // Acts only on the frame the end screen comes up, so a later Tab is not overridden. With no
    // button under the target, the focus is cleared.
    if (endScreen && !endScreenShown_) Set(ButtonAt(scene, view.target));
    endScreenShown_ = endScreen;
}

void ButtonFocus::Move(engine::Scene& scene, bool backwards) {
    std::vector<engine::Button*> buttons = scene.FindObjectsOfType<engine::Button>();
    std::erase_if(buttons, [](const engine::Button* b) { return !Pressable(*b); });
    if (buttons.empty()) return Set(nullptr);
    std::stable_sort(buttons.begin(), buttons.end(), ReadsBefore);
    const auto at = std::find(buttons.begin(), buttons.end(), focused());
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    // With nothing focused, Tab starts at the first button and Shift+Tab at the last. Otherwise
    // the index can step outside the list, which the next line wraps: of 3 buttons, -1 becomes 2
    // and 3 becomes 0.
    std::ptrdiff_t index = at == buttons.end() ? (backwards ? count - 1 : 0) : (at - buttons.begin()) + (backwards ? -1 : 1);
    Set(buttons[static_cast<std::size_t>((index % count + count) % count)]);
}

}  // namespace app
