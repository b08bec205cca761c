/*
 * Ties the skin, colour and item catalogues together in one asset, so a holder of the root can
 * reach all three. The getters pass on read-only raw pointers and do not check that a reference
 * was set.
 */
#pragma once
// The root of the store catalogue.
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/store/ColorsConfig.h"
#include "game/store/ItemAssetsConfig.h"
#include "game/store/SkinsConfig.h"

namespace Duvevidi::Store {

class StoreConfig : public engine::Asset {
public:
    engine::Ref<SkinsConfig> skinsConfig;
    engine::Ref<ColorsConfig> colorsConfig;          // the Colors tab
    engine::Ref<ItemAssetsConfig> itemAssetsConfig;  // the Skins tab

    void Reflect(engine::Reflector& r) override;

    const SkinsConfig* GetSkinsConfig() const { return skinsConfig.get(); }
    const ColorsConfig* GetColorsConfig() const { return colorsConfig.get(); }
    const ItemAssetsConfig* GetItemAssetsConfig() const { return itemAssetsConfig.get(); }
};

}  // namespace Duvevidi::Store
