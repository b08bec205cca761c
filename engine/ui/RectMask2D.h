#pragma once
// Clips the element's descendants to its rect on screen (scroll views); hits outside the rect
// pass by the clipped graphics. Nested masks clip to the common area.
#include "engine/scene/Component.h"

namespace engine {

class RectMask2D : public Component {
public:
    void Awake() override;
};

}  // namespace engine
