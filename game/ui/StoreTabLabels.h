#pragma once
// What a store tab's buttons read, and the display state of one of its cells.
#include <string>
#include <vector>

#include "game/store/StoreBaseTabConfig.h"

namespace Duvevidi::UI::StoreTabLabels {

// "Unlock 1.5k": the price at the tab's price index.
std::string UnlockLabel(const Store::StoreBaseTabConfig& catalogue, int priceIndex);
// "+500": the video's reward.
std::string AdLabel(const Store::StoreBaseTabConfig& catalogue);
// Selected for the chosen entry, Unlocked for one in the unlocked list, else Locked.
Store::StoreItemState CellState(int index, int chosen, const std::vector<int>& unlocked);

}  // namespace Duvevidi::UI::StoreTabLabels
