#pragma once
// The player's coin balance: one shared instance for the whole game, changed in place.
#include <memory>

#include "engine/core/Event.h"

namespace Duvevidi {

class PlayerData;

// Told when the balance changed; `force` asks the coin counter to show it at once.
using PlayerDataUpdateHandler = engine::Delegate<std::shared_ptr<PlayerData>, bool>;

class PlayerData : public std::enable_shared_from_this<PlayerData> {
public:
    int coins = 0;

    // Not stored: subscribers belong to the running game only.
    engine::Event<std::shared_ptr<PlayerData>, bool> OnPlayerDataUpdated;

    // Tells the subscribers about the current balance; changes nothing itself.
    void Update(bool force);

    template <class V> void Visit(V& v) { v("coins", coins); }
};

}  // namespace Duvevidi
