#pragma once
// The coins a level pays. Battle multipliers come in tenths (x1.3), so they are counted in whole
// tenths: float arithmetic on 1.3 would pay 29 coins of 100 instead of 30.
namespace Duvevidi::LevelRewards {

// The multiplier in whole tenths: 1.3 gives 13.
int MultiplierTenths(float multiplier);
// A battle won: trunc((m - 1) × coinsForLevel).
int BattleWon(float multiplier, int coinsForLevel);
// The end screen's video: (multiplierForAd - 1) × trunc(coinsForLevel × m).
int EndScreenVideo(int multiplierForAd, int coinsForLevel, float multiplier);
// A crowd lost on the road: trunc(runValue01 × coinsForLevel).
int LostOnRoad(float runValue01, int coinsForLevel);

}  // namespace Duvevidi::LevelRewards
