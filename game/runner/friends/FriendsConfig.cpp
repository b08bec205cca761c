/*
 * Loads the list of friend kinds and answers lookups from a dictionary keyed by the id on each
 * kind's template. The dictionary is made by the first Find and kept, so later changes to the list
 * would not show up in it.
 */
#include "game/runner/friends/FriendsConfig.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/runner/friends/IFriendObject.h"

namespace Duvevidi::Runner::Friends {

void FriendConfig::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("friendObject", friendObject);
    r.Field("force", force);
}

void FriendsConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("friends", friends);
}

bool FriendsConfig::Find(int friendId, FriendConfig& obstacle) const {
    if (!friendsDictionary) BuildDictionary();
    auto it = friendsDictionary->find(friendId);
    if (it == friendsDictionary->end()) {
        // Cleared so that a caller reusing the same variable does not keep the previous entry.
        obstacle = {};
        return false;
    }
    obstacle = it->second;
    return true;
}

void FriendsConfig::BuildDictionary() const {
    // Created before it is filled, so even an empty list counts as built and is not scanned again.
    friendsDictionary.emplace();
    for (const FriendConfig& entry : friends) {
        // The id lives on the template, so an entry without one cannot be found by id.
        if (!entry.friendObject) continue;
        const int id = entry.friendObject->GetFriendId();
        auto [it, added] = friendsDictionary->emplace(id, entry);
        // A second kind with a taken id would hide the first; keep the first and say so.
        if (!added)
            engine::Log::Warning(path(), ": friends: id ", id, " of \"", entry.name, "\" is already taken by \"",
                                 it->second.name, "\"; keeping the first");
    }
}

ENGINE_REGISTER_TYPE(FriendsConfig, "FriendsConfig")

}  // namespace Duvevidi::Runner::Friends
