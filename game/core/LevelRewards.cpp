/*
 * Works out level payments in whole coins, dropping any fraction.
 */
#include "game/core/LevelRewards.h"

#include <cmath>

namespace Duvevidi::LevelRewards {

int MultiplierTenths(float multiplier) { return static_cast<int>(std::lround(multiplier * 10.0f)); }

int BattleWon(float multiplier, int coinsForLevel) {
    return (MultiplierTenths(multiplier) - 10) * coinsForLevel / 10;
}

int EndScreenVideo(int multiplierForAd, int coinsForLevel, float multiplier) {
    // The inner division truncates before the ad factor applies: 15 coins at 1.3 give 19, so
    // factor 3 pays 38, not 39.
    return (multiplierForAd - 1) * (coinsForLevel * MultiplierTenths(multiplier) / 10);
}

int LostOnRoad(float runValue01, int coinsForLevel) { return static_cast<int>(runValue01 * static_cast<float>(coinsForLevel)); }

}  // namespace Duvevidi::LevelRewards
