#pragma once
// The store selections and unlocks of the player: one shared instance, changed in place.
#include <vector>

namespace Duvevidi {

struct StoreData {
    int skinIndex = 0;   // 0 while a boss skin is worn
    bool isBoss = false;
    int bossIndex = 0;
    int colorIndex = 0;
    int itemIndex = 0;
    std::vector<int> items;   // catalogue ids of unlocked worn items, in unlock order
    std::vector<int> colors;  // catalogue ids of unlocked colours, in unlock order

    // The next unlock of a tab costs the ladder entry at the count already unlocked there.
    int GetItemsPriceIndex() const { return static_cast<int>(items.size()); }
    int GetColorsPriceIndex() const { return static_cast<int>(colors.size()); }

    template <class V> void Visit(V& v) {
        v("skinIndex", skinIndex);
        v("isBoss", isBoss);
        v("bossIndex", bossIndex);
        v("colorIndex", colorIndex);
        v("itemIndex", itemIndex);
        v("items", items);
        v("colors", colors);
    }
};

}  // namespace Duvevidi
