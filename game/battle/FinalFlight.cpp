#include "game/battle/FinalFlight.h"

#include <algorithm>

namespace Duvevidi::Battle {

namespace {
constexpr float kSpeed = 20;           // units per second
constexpr float kHeightPerLength = 30;  // one unit of height per this much length
constexpr float kMinHeight = 2;
constexpr float kMaxHeight = 15;
}  // namespace

FinalFlight FinalFlight::To(float multiplier, float startDistance, float itemLenght) {
    FinalFlight flight;
    flight.distance = startDistance + itemLenght * 0.5f + (multiplier - 1) * itemLenght * 10;
    flight.height = std::clamp(flight.distance / kHeightPerLength, kMinHeight, kMaxHeight);
    flight.time = flight.distance / kSpeed;
    return flight;
}

}  // namespace Duvevidi::Battle
