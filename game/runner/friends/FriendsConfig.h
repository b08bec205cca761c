#pragma once
// The friend catalogue: the kinds level designers place, found by their id.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/runner/friends/FriendConfig.h"

namespace Duvevidi::Runner::Friends {

class FriendsConfig : public engine::Asset {
public:
    std::vector<FriendConfig> friends;

    void Reflect(engine::Reflector& r) override;

    // The entry whose template carries `friendId`; false (and an empty entry) when none does.
    bool Find(int friendId, FriendConfig& obstacle) const;

private:
    void BuildDictionary() const;

    // Built on first use; the list is read-only at run time.
    mutable std::optional<std::unordered_map<int, FriendConfig>> friendsDictionary;
};

}  // namespace Duvevidi::Runner::Friends
