#pragma once
// The store manager of the game: the paid-unlock pick and the unlock record.
#include <vector>

#include "game/store/IStoreManager.h"

namespace Duvevidi::Store {

class SimpleStoreManager : public IStoreManager {
public:
    void Init(IDataManager* dataManager, const StoreConfig* storeConfig) override;
    bool GetRandomItemIndex(StoreTabType storeTabType, int& index) override;
    void AddItemIndex(StoreTabType storeTabType, int index) override;

    // Draws uniformly among the positions that are neither gifts nor in `availableItems` (the
    // entries already unlocked). False, with index 0, when there is none.
    static bool GetGetRandomItemIndex(const std::vector<int>& availableItems,
                                      const std::vector<StoreBaseItemConfig>& baseItemConfigs, int& index);

private:
    std::vector<int>* UnlockedListOf(StoreTabType storeTabType) const;
};

}  // namespace Duvevidi::Store
