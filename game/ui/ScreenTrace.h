#pragma once
// Marks the object it sits on as one of the game's screens and writes into the event trace when
// a screen of that name comes into view and when the last one leaves it. Counting by name keeps
// the lines true while a new level's screen opens before the old one's deferred removal.
#include <string>

#include "engine/scene/Component.h"

namespace Duvevidi::UI {

class ScreenTrace : public engine::Component {
public:
    std::string screen;  // start, running, battle, finish, lose, store, skin room, settings, tutorial

    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Count(int change);
};

}  // namespace Duvevidi::UI
