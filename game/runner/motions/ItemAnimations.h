#pragma once
// A motion that can be stopped where it is: worn items stop theirs when knocked off.
#include "engine/scene/Component.h"

namespace Duvevidi::Runner {

class ItemAnimations : public engine::Component {
public:
    virtual void Stop() = 0;
};

}  // namespace Duvevidi::Runner
