#pragma once
// The colours sold on the Colors tab, and the masks of the paint splashes.
#include <vector>

#include "game/store/StoreBaseTabConfig.h"

namespace Duvevidi::Store {

class ColorsConfig : public StoreBaseTabConfig {
public:
    std::vector<ColorItemConfig> items;
    std::vector<engine::Ref<engine::Object>> splashMasks;  // sprites

    void Reflect(engine::Reflector& r) override;

    const std::vector<ColorItemConfig>& GetItems() const { return items; }
    std::vector<StoreBaseItemConfig> GetStoreBaseItemConfig() const override { return BaseConfigsOf(items); }
    // One mask, each with the same chance; null when there are none.
    engine::Object* GetRandomSplashMask() const;
};

}  // namespace Duvevidi::Store
