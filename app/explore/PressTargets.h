#pragma once
// What a player could press on the screen right now: every button, cell, switch or tap area in
// view whose middle the UI's own hit test reaches (nothing covers it) and that takes a press. A
// player knows them by what they show; a script names them by object name or label, never by
// where they stand, so a change of layout does not break it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app::explore {

struct PressTarget {
    engine::GameObject* object = nullptr;
    std::string name;   // the object's name
    std::string path;   // its parent's name, "/", its name ("Vibration/Switch")
    std::string label;  // the first text shown on or below it, "" when none
    engine::Vec2 middle{0, 0};
};

std::vector<PressTarget> PressTargets(engine::Scene& scene);
// The first target whose name, path or label is `what`.
std::optional<PressTarget> FindTarget(engine::Scene& scene, const std::string& what);
// Every target's "name (label)", for a message that says what was there instead.
std::string TargetList(engine::Scene& scene);

}  // namespace app::explore
