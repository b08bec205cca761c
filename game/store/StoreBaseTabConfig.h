#pragma once
// What the three store catalogues share: the default entry, the price ladder, the video reward
// and the message shown when the player cannot pay.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/store/StoreItemConfigs.h"

namespace Duvevidi::Store {

class StoreBaseTabConfig : public engine::Asset {
public:
    std::int32_t defaultItemIndex = 0;
    std::int32_t coinsForWatchAd = 500;
    std::vector<std::int32_t> unlockPrices;
    std::string errorMessage;

    void Reflect(engine::Reflector& r) override;

    int GetDefaultItemIndex() const { return defaultItemIndex; }
    int GetCoinsForWatchAd() const { return coinsForWatchAd; }
    const std::string& GetErrorMessage() const { return errorMessage; }
    int GetUnlockPricesLength() const { return static_cast<int>(unlockPrices.size()); }

    // The price of the unlock at this price index; past the ladder's end, its last entry.
    int GetUnlockPrice(int index) const;

    // The common part of every entry, in catalogue order.
    virtual std::vector<StoreBaseItemConfig> GetStoreBaseItemConfig() const = 0;

protected:
    template <class Entry> static std::vector<StoreBaseItemConfig> BaseConfigsOf(const std::vector<Entry>& items) {
        std::vector<StoreBaseItemConfig> out;
        out.reserve(items.size());
        for (const Entry& item : items) out.push_back(item.baseConfig);
        return out;
    }
};

}  // namespace Duvevidi::Store
