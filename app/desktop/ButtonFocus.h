#pragma once
// The keyboard's focus among the buttons on screen: Tab moves it through the pressable buttons in
// reading order (top row first, left to right), the end screen's main button takes it when that
// screen appears, and it is dropped when its button leaves the screen. The focused button wears
// its focused tint.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Scene;
}

namespace app {

class ButtonFocus {
public:
    // Once a frame: keeps the focus on a button that is still there, or moves it to the end
    // screen's main button as that screen comes up.
    void Update(engine::Scene& scene);
    // Tab (backwards with Shift): the next pressable button, wrapping round.
    void Move(engine::Scene& scene, bool backwards);
    // The focused button, when it is still on screen and pressable.
    engine::Button* focused() const;
    void Clear() { Set(nullptr); }

private:
    void Set(engine::Button* button);

    engine::Ref<engine::Button> focused_;
    bool endScreenShown_ = false;
};

// Whether a button can be pressed where it stands: shown, interactable, with a size on screen.
bool Pressable(const engine::Button& button);

}  // namespace app
