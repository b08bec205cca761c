/*
 * Checks an item and a colour against the unlocked ids of a store record and words the reason for
 * a refusal. Both public functions rest on the same two checks, so Refusal returns an empty text
 * exactly when Allowed is true.
 */
#include "game/core/StoreChoice.h"

#include <algorithm>
#include <vector>

namespace Duvevidi::StoreChoice {
namespace {

bool Holds(const std::vector<int>& unlocked, int id) { return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end(); }

// A negative item index wears no item, which needs no unlock.
bool ItemAllowed(const StoreData& store, int itemIndex) {
    return itemIndex == store.itemIndex || itemIndex < 0 || Holds(store.items, itemIndex);
}

// Unlike an item, a negative colour gets no exception: -1 passes only if it is already the
// recorded colour or listed in store.colors.
bool ColorAllowed(const StoreData& store, int colorIndex) {
    return colorIndex == store.colorIndex || Holds(store.colors, colorIndex);
}

std::string List(const std::vector<int>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : "") + std::to_string(ids[i]);
    return text + "]";
}

}  // namespace

bool Allowed(const StoreData& store, const SkinParameters& choice) {
    return ItemAllowed(store, choice.itemIndex) && ColorAllowed(store, choice.colorIndex);
}

std::string Refusal(const StoreData& store, const SkinParameters& choice) {
    std::string why;
    if (!ItemAllowed(store, choice.itemIndex))
        why = "itemIndex " + std::to_string(choice.itemIndex) + " is not among the unlocked items " + List(store.items);
    // Not an else: both reasons can appear, with "; " between them only when the item was refused
    // too.
    if (!ColorAllowed(store, choice.colorIndex))
        why += (why.empty() ? "" : "; ") + std::string("colorIndex ") + std::to_string(choice.colorIndex) +
               " is not among the unlocked colours " + List(store.colors);
    return why;
}

}  // namespace Duvevidi::StoreChoice
