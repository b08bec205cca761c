#pragma once
// Asks the platform for 60 frames per second once the scene starts.
#include "engine/scene/Component.h"

namespace Plenko::Effects {

class FrameRate : public engine::Component {
public:
    void Start() override;
};

}  // namespace Plenko::Effects
