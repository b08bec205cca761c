/*
 * Builds a new store record from two catalogues, one giving the entries owned at the start and the
 * other the default choices. A tab missing from its catalogue leaves the unlocked list as
 * constructed, or the chosen index at 0.
 */
#include "game/store/DefaultStoreData.h"

namespace Duvevidi::Store {
namespace {

// Collects ids, while SimpleStoreManager compares the stored numbers with list positions, so the
// two agree only where an entry's id equals its position.
template <class Entry> std::vector<int> OwnedFromStart(const std::vector<Entry>& items) {
    std::vector<int> ids;
    for (const Entry& item : items)
        if (IsUnlockedFromStart(item.baseConfig.state)) ids.push_back(item.baseConfig.id);
    return ids;
}

template <class Catalogue> int DefaultIndexOf(const Catalogue* catalogue) {
    return catalogue ? catalogue->GetDefaultItemIndex() : 0;
}

}  // namespace

std::shared_ptr<StoreData> MakeDefaultStoreData(const StoreConfig& lists, const StoreConfig& defaults) {
    auto data = std::make_shared<StoreData>();
    if (const ItemAssetsConfig* items = lists.GetItemAssetsConfig()) data->items = OwnedFromStart(items->GetItems());
    if (const ColorsConfig* colors = lists.GetColorsConfig()) data->colors = OwnedFromStart(colors->GetItems());
    data->isBoss = false;
    data->bossIndex = 0;
    data->skinIndex = DefaultIndexOf(defaults.GetSkinsConfig());
    data->colorIndex = DefaultIndexOf(defaults.GetColorsConfig());
    data->itemIndex = DefaultIndexOf(defaults.GetItemAssetsConfig());
    return data;
}

}  // namespace Duvevidi::Store
