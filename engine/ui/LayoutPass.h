#pragma once
// Lays out a UI tree: safe areas from the top down (an element inside the insets moves in), then
// content size fitters from the leaves up (a fitted element's size can depend on its
// children's), then layout groups from the top down. Only the parts active and enabled act.
namespace engine {

struct CanvasTree;

void RunLayout(const CanvasTree& tree);

}  // namespace engine
