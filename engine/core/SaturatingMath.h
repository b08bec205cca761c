#pragma once
// Counters read from a save can hold any int: adding to one stops at the int's ends instead of
// overflowing (undefined behaviour, and a full purse turning into a debt).
#include <limits>

namespace engine {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
