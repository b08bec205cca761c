#pragma once
// Walks the UI trees of canvases in draw order: depth-first, parent before children, first
// sibling first, active objects only, with what the masks and canvas groups above say.
#include <functional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

struct UIVisit {
    GameObject* object;
    Rect clip;          // screen pixels
    GroupState group;
};

void WalkUI(const std::vector<Canvas*>& canvases, const Rect& screen, const std::function<void(const UIVisit&)>& visit);

}  // namespace engine
