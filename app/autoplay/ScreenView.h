#pragma once
// What the game's screen shows the bot, and where on it to press for the screen's way on.
#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace app::autoplay {

enum class Screen {
    None,      // nothing to do: loading, a coin flight, a screen on its way
    Start,     // the level's start screen: press the tap area
    Road,      // running
    Battle,    // the boss battle: tap
    Finish,    // a won level: next
    Lose,      // a lost level: continue
    Tutorial,  // a forced tutorial points at a button
    Video,     // a rewarded video plays; it closes itself
};

// The end screen under whatever covers it (a tutorial, a video).
enum class EndScreen { None, Won, Lost };

struct ScreenView {
    Screen screen = Screen::None;
    engine::Vec2 target{0, 0};  // the centre of what to press
    EndScreen end = EndScreen::None;
};

ScreenView LookAtScreen(engine::Scene& scene);

}  // namespace app::autoplay
