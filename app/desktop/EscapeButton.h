#pragma once
// What the Escape key stands for on the screen shown: the back button of the store or the skin
// room, the settings popup's close button while it is open, or else the runner panel's settings
// button, so Escape opens and closes the settings and leaves the other rooms.
namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace app {

// Null when the screen has no such button to press now.
engine::Button* EscapeButton(engine::Scene& scene);

}  // namespace app
