#pragma once
// The level being played, copied into every event that carries it.
namespace Duvevidi {

struct LevelData {
    int friends = 0;  // friend objects placed in the level, counted when it loads
    int coins = 0;
    int number = 0;   // the level number

    template <class V> void Visit(V& v) {
        v("friends", friends);
        v("coins", coins);
        v("number", number);
    }
};

}  // namespace Duvevidi
