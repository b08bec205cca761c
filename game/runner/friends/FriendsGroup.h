#pragma once
// Marks one cluster of idle friends in a level: touching any of them brings them all.
#include <vector>

#include "engine/scene/Component.h"

namespace Duvevidi::Runner::Friends {

class IFriendObject;

class FriendsGroup : public engine::Component {
public:
    // The active friends of the cluster, in hierarchy order.
    std::vector<IFriendObject*> GetFriendObjects() const;
};

}  // namespace Duvevidi::Runner::Friends
