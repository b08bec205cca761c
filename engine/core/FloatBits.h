#pragma once
// A float's bit pattern, for keys that must tell apart values that compare equal (0 and -0) and
// match only the very same value. The web's standard library has no std::bit_cast.
#include <cstdint>
#include <cstring>

namespace engine {

inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace engine
