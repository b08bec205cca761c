#pragma once
// The worn items sold on the Skins tab.
#include <vector>

#include "game/store/StoreBaseTabConfig.h"

namespace Duvevidi::Store {

class ItemAssetsConfig : public StoreBaseTabConfig {
public:
    std::vector<ItemAssetConfig> items;

    void Reflect(engine::Reflector& r) override;

    const std::vector<ItemAssetConfig>& GetItems() const { return items; }
    std::vector<StoreBaseItemConfig> GetStoreBaseItemConfig() const override { return BaseConfigsOf(items); }
};

}  // namespace Duvevidi::Store
