#pragma once
// Lays out the UI trees: safe areas from the top down (an element inside the insets moves
// in), then content size fitters from the leaves up (a fitted element's size can
// depend on its children's), then layout groups from the top down.
#include <vector>

namespace engine {

class Canvas;

void RunLayout(const std::vector<Canvas*>& canvases);

}  // namespace engine
