#pragma once
// An older description of a store page, kept so its assets still load; the game reads none of it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"
#include "engine/scene/GameObject.h"

namespace Duvevidi::Slots {

struct StoreSkinsConfig {
    enum class ItemState : int { Locked = 0, Unlocked = 1, Available = 2 };

    engine::Ref<engine::Object> unlockedSprite;  // sprite
    engine::Ref<engine::GameObject> skinPrefab;
    std::int32_t adsToUnlock = 0;
    ItemState itemState = ItemState::Locked;
    std::int32_t id = 0;
    void Reflect(engine::Reflector& r);
};
ENGINE_ENUM_NAMES(StoreSkinsConfig::ItemState, "Locked", "Unlocked", "Available")

class StorePageConfig : public engine::Asset {
public:
    std::string _name;
    std::int32_t _takeCoinsForWatchAd = 500;
    std::vector<std::int32_t> _priceUnlockItem;
    std::vector<StoreSkinsConfig> storeSkinConfig;

    void Reflect(engine::Reflector& r) override;

    int TakeCoinsForWatchAd() const { return _takeCoinsForWatchAd; }
    const std::vector<std::int32_t>& PriceUnlockItem() const { return _priceUnlockItem; }
};

}  // namespace Duvevidi::Slots
