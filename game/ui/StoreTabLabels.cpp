/*
 * Builds the button texts from the catalogue's numbers, shortened by ToStringKM, and works out a
 * cell's state from the chosen index and the unlocked list.
 */
#include "game/ui/StoreTabLabels.h"

#include <algorithm>

#include "game/presentation/ExtensionsUI.h"

namespace Duvevidi::UI::StoreTabLabels {

std::string UnlockLabel(const Store::StoreBaseTabConfig& catalogue, int priceIndex) {
    return "Unlock " + Plenko::ExtensionsUI::ToStringKM(catalogue.GetUnlockPrice(priceIndex));
}

std::string AdLabel(const Store::StoreBaseTabConfig& catalogue) {
    return "+" + Plenko::ExtensionsUI::ToStringKM(catalogue.GetCoinsForWatchAd());
}

Store::StoreItemState CellState(int index, int chosen, const std::vector<int>& unlocked) {
    // Tested first, so a chosen entry that is also unlocked reads Selected: with chosen 2 and
    // unlocked {0, 2}, cell 2 is Selected, 0 Unlocked and 1 Locked.
    if (index == chosen) return Store::StoreItemState::Selected;
    if (std::find(unlocked.begin(), unlocked.end(), index) != unlocked.end()) return Store::StoreItemState::Unlocked;
    return Store::StoreItemState::Locked;
}

}  // namespace Duvevidi::UI::StoreTabLabels
