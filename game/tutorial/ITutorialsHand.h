#pragma once
// The pointing hand; its look and animation are the template's.
#include "engine/scene/Component.h"

namespace Plenko::Tutorials {

class ITutorialsHand : public engine::Component {
public:
    ~ITutorialsHand() override = 0;
};

inline ITutorialsHand::~ITutorialsHand() = default;

}  // namespace Plenko::Tutorials
