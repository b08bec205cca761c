#pragma once
// Short texts of coin amounts for buttons: 950, 12.3k, 4.5m.
#include <string>

namespace Plenko {

class ExtensionsUI {
public:
    ExtensionsUI() = delete;

    // Up to 999 (negatives included) the plain number; from 1000 thousands and from 1000000
    // millions, with one decimal rounded half away from zero: 1500 → "1.5k", 999999 → "1000.0k".
    static std::string ToStringKM(int value);
};

}  // namespace Plenko
