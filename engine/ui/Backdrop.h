#pragma once
// Stretches an element past the UI column to the window's left and right edges: in a landscape
// window the UI is a portrait column in the middle, and a dim or a backdrop that covers only
// the column leaves the world beside it bright. Edges anchored to the parent's left move out to
// the window's left edge, those anchored to its right to the right edge; its authored offsets
// stay the base.
#include "engine/ui/EdgeFit.h"

namespace engine {

class Backdrop : public EdgeFitter {
public:
    void FitNow() override;
};

}  // namespace engine
