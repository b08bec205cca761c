#pragma once
// Steering keys as the primary pointer: while any of them is held the pointer is down (it goes
// down at the screen's centre), and the sideways keys drag it at the bot's drag speed, one
// screen width a second, stopping at the screen's edges. Letting go of the last key lifts it.
#include <map>

#include "app/PrimaryPointer.h"

namespace app {

class KeySteering {
public:
    // Which way a key drags: -1 left, +1 right, 0 only holds.
    void Press(int key, int direction, PrimaryPointer& pointer, engine::InputState& input);
    void Release(int key, PrimaryPointer& pointer, engine::InputState& input);
    // Drags for one frame of `seconds` while a sideways key is held.
    void Advance(float seconds, PrimaryPointer& pointer, engine::InputState& input);
    // Forgets the held keys (focus lost: their releases will not arrive).
    void Forget() { held_.clear(); }
    bool holding() const { return !held_.empty(); }

private:
    int Direction() const;

    std::map<int, int> held_;  // key to its direction
    engine::Vec2 at_{0, 0};
};

}  // namespace app
