// The game manager's store actions that move coins: the paid unlock and the store's video.
#include <limits>

#include "game/core/GameManager.h"
#include "game/ui/StoreTabUI.h"

namespace Duvevidi {
namespace {

using Plenko::Ads::AdCompliteHandler;
using Plenko::Ads::AdCompliteType;

// The catalogue a store tab sells from; null for a tab type the store does not have.
const Store::StoreBaseTabConfig* CatalogueOf(const Store::StoreConfig& store, StoreTabType tabType) {
    switch (tabType) {
        case StoreTabType::Skins: return store.GetItemAssetsConfig();
        case StoreTabType::Colors: return store.GetColorsConfig();
    }
    return nullptr;
}

const std::vector<int>& UnlockedOf(const StoreData& store, StoreTabType tabType) {
    return tabType == StoreTabType::Colors ? store.colors : store.items;
}

}  // namespace

void GameManager::OnStoreUnlock(UI::StoreTabUI* tab) {
    const StoreTabType tabType = tab->GetTabType();
    const Store::StoreBaseTabConfig* catalogue = CatalogueOf(*gameConfig->GetStoreConfig(), tabType);
    int price = std::numeric_limits<int>::max();
    if (catalogue) {
        const int unlocked = static_cast<int>(UnlockedOf(*StoreRecord(), tabType).size());
        if (unlocked >= static_cast<int>(catalogue->GetStoreBaseItemConfig().size())) return;
        price = catalogue->GetUnlockPrice(unlocked);
    }
    if (Player()->coins < price) {
        tab->ShowErrorMessage();
        return;
    }
    int index = 0;
    // Only gifts left, or nothing: nothing is charged.
    if (!container->storeManager->GetRandomItemIndex(tabType, index)) return;
    AddCoins(-price);
    Player()->Update(true);
    SavePlayer();
    container->storeManager->AddItemIndex(tabType, index);
    SaveStore();
    MainUI().UnlockItem(tab, index);
    Analytics::DuvevidiParams& params = anlytics->GetParams();
    params.coins = Player()->coins;
    if (tabType == StoreTabType::Colors) {
        params.colorId = index;
        anlytics->OnChooseColorButtonClick();
    } else {
        params.skinId = index;
        anlytics->OnChooseSkinButtonClick();
    }
}

void GameManager::OnStoreAdvert(UI::StoreTabUI* tab) {
    // The type is read now: the store, and its tab, may be gone when the video ends.
    const StoreTabType tabType = tab->GetTabType();
    engine::Ref<GameManager> self(this);
    container->adsManager->ShowRevardedVideo(AdCompliteHandler([self, tabType](AdCompliteType outcome) {
        if (self && outcome == AdCompliteType::Success) self->PayStoreAdvert(tabType);
    }));
    anlytics->OnRevardedVideoButtonClicked("get_coins");
}

void GameManager::PayStoreAdvert(StoreTabType tabType) {
    const Store::StoreBaseTabConfig* catalogue = CatalogueOf(*gameConfig->GetStoreConfig(), tabType);
    AddCoins(catalogue ? catalogue->GetCoinsForWatchAd() : 0);
    Player()->Update(true);
    SavePlayer();
}

}  // namespace Duvevidi
