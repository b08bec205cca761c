#pragma once
// The runner's skins, in the order levels use them, and the boss skins worn after them.
#include <cstdint>
#include <vector>

#include "game/store/StoreBaseTabConfig.h"

namespace Duvevidi::Store {

class SkinsConfig : public StoreBaseTabConfig {
public:
    std::vector<SkinItemConfig> items;
    std::vector<BossSkinItemConfig> bossItems;
    std::int32_t tutorialCoins = 120;

    void Reflect(engine::Reflector& r) override;

    const std::vector<SkinItemConfig>& GetItems() const { return items; }
    const std::vector<BossSkinItemConfig>& GetBossItems() const { return bossItems; }
    int GetTutorialCoins() const { return tutorialCoins; }
    // The regular skins only, not the boss skins.
    std::vector<StoreBaseItemConfig> GetStoreBaseItemConfig() const override { return BaseConfigsOf(items); }
};

}  // namespace Duvevidi::Store
