#pragma once
// Whether a skin choice may be recorded: a worn item or colour is worn only once the store record
// has unlocked it. Only what changes is checked, so a record that already holds an odd value
// still takes a change of the other field.
#include <string>

#include "game/core/records/SkinParameters.h"
#include "game/core/records/StoreData.h"

namespace Duvevidi::StoreChoice {

bool Allowed(const StoreData& store, const SkinParameters& choice);
// What is wrong with a choice that is not allowed, for the log.
std::string Refusal(const StoreData& store, const SkinParameters& choice);

}  // namespace Duvevidi::StoreChoice
