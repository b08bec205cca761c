#pragma once
#include "engine/scene/Component.h"

namespace Duvevidi::Runner {

// A coin on the road; taken when the runner or a friend runs into it.
class ICoinManager : public engine::Component {
public:
    virtual void DestroyCoin() = 0;
};

}  // namespace Duvevidi::Runner
