/*
 * Serialises the settings the store catalogues share and looks up unlock prices in a ladder. An
 * index outside the ladder costs its last entry, and an empty ladder costs the largest int.
 */
#include "game/store/StoreBaseTabConfig.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"

namespace Duvevidi::Store {

void StoreBaseTabConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("defaultItemIndex", defaultItemIndex);
    r.Field("coinsForWatchAd", coinsForWatchAd);
    r.Field("unlockPrices", unlockPrices);
    r.Field("errorMessage", errorMessage);
}

int StoreBaseTabConfig::GetUnlockPrice(int index) const {
    if (unlockPrices.empty()) {
        // Nothing can be sold without a ladder: a price nobody can pay.
        engine::Log::Error("the store catalogue '", path(), "' has no unlockPrices");
        return std::numeric_limits<int>::max();
    }
    // With prices 100, 200 and 300, index 1 gives 200, while 3 and -1 both fall through to 300.
    if (index >= 0 && index < GetUnlockPricesLength()) return unlockPrices[static_cast<std::size_t>(index)];
    return unlockPrices.back();
}

}  // namespace Duvevidi::Store
