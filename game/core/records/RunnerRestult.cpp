/*
 * Turns the covered share of the road into a stepped percentage.
 */
#include "game/core/records/RunnerRestult.h"

namespace Duvevidi {

float RunnerRestult::GetRunValueProcent() const {
    // The cast drops the fraction: 0.57 becomes 5, then 500 / 10 = 50.
    const int tenths = static_cast<int>(runValue01 * 10.0f);
    return static_cast<float>(tenths * 100) / 10.0f;
}

}  // namespace Duvevidi
