#pragma once
// The store record of a new player, made from the catalogue.
#include <memory>

#include "game/core/records/StoreData.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::Store {

// The unlocked lists hold the ids of the entries of `lists` that are owned from the start, in
// catalogue order; the chosen skin, colour and item are the default positions of `defaults`.
// The game passes the same catalogue twice.
std::shared_ptr<StoreData> MakeDefaultStoreData(const StoreConfig& lists, const StoreConfig& defaults);

}  // namespace Duvevidi::Store
