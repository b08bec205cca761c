#pragma once
// Checks what the UI shows now as a player would meet it: every visible text lies inside the
// screen's safe area and inside its own box (no glyph outside the rect), every pressable element
// lies inside the safe area, and no two pressable elements overlap, so a finger never lands on
// a control it cannot see or on two at once. Two kinds of element may lie under others:
// - a catch area: a pressable element that covers its whole canvas and lies behind the controls
//   drawn over it (a tap-anywhere area, a video that takes taps beside its close button);
// - what a named overlay covers: a full-screen layer that dims the screen and catches the
//   presses beneath it, over which a control is lifted.
// An element is pressable when a press or click handler gets the hits of a raycast target on it
// or below it; its area is its rect as far as the masks above it show it.
#include <string>
#include <vector>

namespace engine {

class Scene;

struct LayoutRules {
    std::vector<std::string> overlays;  // names of the overlay objects
    float tolerance = 1;                // pixels an edge may stray before it counts
};

// One line per fault, naming the element by its path from its canvas; empty when all holds.
std::vector<std::string> CheckLayout(Scene& scene, const LayoutRules& rules);

}  // namespace engine
