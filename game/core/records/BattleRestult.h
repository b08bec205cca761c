#pragma once
// The state of the boss battle, copied into every event that carries it.
namespace Duvevidi {

struct BattleRestult {
    bool isWin = false;
    bool isLost = false;
    float mainHealt01 = 0.0f;
    float enemyHealt01 = 0.0f;
    float multiplier = 0.0f;  // 0 while the battle runs; at least 1, in tenths, after a win

    // What every lost run ends with: it reads as a lost battle at multiplier 1.
    static BattleRestult Emty() { return {false, true, 1.0f, 1.0f, 1.0f}; }

    template <class V> void Visit(V& v) {
        v("isWin", isWin);
        v("isLost", isLost);
        v("mainHealt01", mainHealt01);
        v("enemyHealt01", enemyHealt01);
        v("multiplier", multiplier);
    }
};

}  // namespace Duvevidi
