#pragma once
// Floats as decimal text, the same on every platform's C++ library (the web's has no
// floating-point std::to_chars).
#include <string>

namespace engine {

// The shortest decimal that reads back as the same float (0.1, not 0.100000001490116), as a
// double; non-finite values stay as they are.
double ShortestDecimal(float value);
// The value with `decimals` digits after the point ("2.5" for 2.5f and 1 decimal).
std::string FixedDecimal(float value, int decimals);

}  // namespace engine
