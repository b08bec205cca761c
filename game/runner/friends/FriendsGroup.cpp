/*
 * Searches the children anew on each call, so the result follows the hierarchy of that moment; the
 * caller gets plain pointers and owns none of the friends.
 */
#include "game/runner/friends/FriendsGroup.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/runner/friends/IFriendObject.h"

namespace Duvevidi::Runner::Friends {

std::vector<IFriendObject*> FriendsGroup::GetFriendObjects() const {
    std::vector<IFriendObject*> friends;
    GetComponentsInChildren(friends);
    return friends;
}

ENGINE_REGISTER_TYPE(FriendsGroup, "FriendsGroup")

}  // namespace Duvevidi::Runner::Friends
