#pragma once
// The shape of the thrown boss's flight over the final road, which has one place per tenth of
// multiplier, each `itemLenght` long, starting at x 1.0.
namespace Duvevidi::Battle {

struct FinalFlight {
    float distance = 0;  // ends in the middle of the place of the multiplier
    float height = 0;
    float time = 0;  // seconds

    // `startDistance` is from the boss to the start of the final road.
    static FinalFlight To(float multiplier, float startDistance, float itemLenght);
};

}  // namespace Duvevidi::Battle
