#pragma once
// A friend's animation driver as the friend sees it.
#include <functional>

#include "engine/scene/Component.h"

namespace Duvevidi::Runner::Friends {

class IFriendAnimationManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    ~IFriendAnimationManager() override = 0;

    virtual void Init() = 0;
    virtual void StartRun() = 0;
    virtual void StopRun() = 0;
    virtual void Die(Callback onDied) = 0;
};

inline IFriendAnimationManager::~IFriendAnimationManager() = default;

}  // namespace Duvevidi::Runner::Friends
