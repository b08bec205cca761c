/*
 * Draws a random locked entry for a tab and records unlocks in the shared store record. Drawing
 * records nothing: until the index is passed to AddItemIndex, the same entry can be drawn again.
 * Both operations find their list through UnlockedListOf, so Init must have loaded the record
 * first.
 */
#include "game/store/SimpleStoreManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Store {

void SimpleStoreManager::Init(IDataManager* dataManager, const StoreConfig* catalogue) {
    IStoreManager::Init(dataManager, catalogue);
    // Raised after the base call, so listeners already find the loaded record.
    OnInit.Invoke();
}

bool SimpleStoreManager::GetRandomItemIndex(StoreTabType storeTabType, int& index) {
    index = 0;
    const std::vector<int>* unlocked = UnlockedListOf(storeTabType);
    const StoreConfig* catalogue = storeConfig.get();
    if (!unlocked || !catalogue) return false;
    if (storeTabType == StoreTabType::Colors) {
        const ColorsConfig* colors = catalogue->GetColorsConfig();
        return colors && GetGetRandomItemIndex(*unlocked, colors->GetStoreBaseItemConfig(), index);
    }
    // Only the Skins tab gets this far, as UnlockedListOf gives null for values other than the two
    // tabs.
    const ItemAssetsConfig* items = catalogue->GetItemAssetsConfig();
    if (!items || !GetGetRandomItemIndex(*unlocked, items->GetStoreBaseItemConfig(), index)) return false;
    const SkinsConfig* skins = catalogue->GetSkinsConfig();
    // The skin count goes to the log only and has no effect on the draw.
    engine::Log::Debug(index, "  ", skins ? skins->GetItems().size() : 0);
    return true;
}

void SimpleStoreManager::AddItemIndex(StoreTabType storeTabType, int index) {
    std::vector<int>* unlocked = UnlockedListOf(storeTabType);
    if (!unlocked || std::find(unlocked->begin(), unlocked->end(), index) != unlocked->end()) return;
    unlocked->push_back(index);
}

bool SimpleStoreManager::GetGetRandomItemIndex(const std::vector<int>& availableItems,
                                               const std::vector<StoreBaseItemConfig>& baseItemConfigs, int& index) {
    // Gathering the candidates first lets one draw decide. With four entries, position 0 unlocked
    // and position 2 a gift, the candidates are 1 and 3, and a draw of 1 sets index to 3.
    std::vector<int> candidates;
    for (int p = 0; p < static_cast<int>(baseItemConfigs.size()); ++p) {
        const bool unlocked = std::find(availableItems.begin(), availableItems.end(), p) != availableItems.end();
        if (!baseItemConfigs[static_cast<std::size_t>(p)].isGift && !unlocked) candidates.push_back(p);
    }
    if (candidates.empty()) {
        index = 0;
        return false;
    }
    index = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

// The pointer leads into the shared record, so AddItemIndex changes the record itself. Unlocks of
// the Skins tab are kept in `items`.
std::vector<int>* SimpleStoreManager::UnlockedListOf(StoreTabType storeTabType) const {
    if (!storeData) return nullptr;
    switch (storeTabType) {
        case StoreTabType::Skins: return &storeData->items;
        case StoreTabType::Colors: return &storeData->colors;
    }
    return nullptr;
}

ENGINE_REGISTER_TYPE(SimpleStoreManager, "SimpleStoreManager")

}  // namespace Duvevidi::Store
