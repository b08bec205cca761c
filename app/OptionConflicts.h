#pragma once
// Options that cannot act together. A run never ignores an option it was given: one that the
// chosen way of running has no use for is refused with a message that names both.
#include <set>
#include <string>

namespace app {

// The message for the first conflict among the options named in `given` (as typed, "--seed"),
// or an empty string when they all act together.
std::string RefusedCombination(const std::set<std::string>& given);

}  // namespace app
