#pragma once
// The steps of a scenario, checked when it is read and done on a watched run.
#include <string>

#include "app/explore/Scenario.h"
#include "engine/core/Math.h"

namespace app::explore {

// Why the step cannot be done as written ("" when it can): an unknown verb, a missing or bad value.
std::string CheckStep(const ScenarioStep& step);

class ScenarioPlayer {
public:
    explicit ScenarioPlayer(WatchedRun& run) : run_(run) {}

    // Does the step; "" when done, else why not (an invariant broken on the way among the reasons).
    std::string Do(const ScenarioStep& step);

private:
    std::string Press(const std::string& what, bool keepDown);
    std::string Cell(const std::string& tab, int index);
    std::string Drag(float from, float to, float seconds);
    std::string Expect(const ScenarioStep& step);
    // Frames for this long; "" unless an invariant broke.
    std::string Wait(float seconds);
    std::string Frames(int count);
    std::string Until(const std::string& screen, float seconds);
    void Queue(int type, engine::Vec2 at);
    engine::Vec2 Screen(float x);
    int Coins();

    WatchedRun& run_;
    int noted_ = 0;  // the balance `expect coins +N` counts from
    bool down_ = false;
    engine::Vec2 at_{0, 0};
};

}  // namespace app::explore
