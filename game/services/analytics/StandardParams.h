#pragma once
// The parameters every game of the reusable layer fills before its events.
#include <cstdint>

namespace Plenko::Analytics {

struct StandardParams {
    std::int32_t coins = 0;
    std::int32_t levelNumber = 0;
};

}  // namespace Plenko::Analytics
