#pragma once
// Keeps an element out of the screen's insets (a notch, a status bar, a home indicator): the
// edges it anchors to the top of its parent move down by the part of the parent that lies
// under the top inset, those anchored to the bottom move up by the part under the bottom one.
// An element pinned to the top moves down, one stretched over the parent shrinks to the safe
// part. Its authored offsets stay the base: a change to them from elsewhere becomes the new base.
#include "engine/ui/EdgeFit.h"

namespace engine {

class SafeArea : public EdgeFitter {
public:
    void FitNow() override;
};

}  // namespace engine
