#pragma once
// The result of one run, copied into every event that carries it.
namespace Duvevidi {

struct RunnerRestult {
    bool isWin = false;
    int sFriends = 0;  // friends now in the crowd, never below 0
    int cFriends = 0;  // friends collected during the run
    int coins = 0;     // stays 0: each coin is credited at once when picked up
    int runTime = 0;   // whole seconds of running
    float runValue01 = 0.0f;
    int level = 0;     // passed-levels count when the run ended

    // The covered share of the road in whole tens of percent: 0.57 gives 50, 1 gives 100.
    float GetRunValueProcent() const;

    template <class V> void Visit(V& v) {
        v("isWin", isWin);
        v("sFriends", sFriends);
        v("cFriends", cFriends);
        v("coins", coins);
        v("runTime", runTime);
        v("runValue01", runValue01);
        v("level", level);
    }
};

}  // namespace Duvevidi
