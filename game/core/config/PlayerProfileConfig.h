#pragma once
// The profile of a new player.
#include <cstdint>

#include "engine/assets/Asset.h"

namespace Duvevidi {

class PlayerProfileConfig : public engine::Asset {
public:
    std::int32_t startCoins = 0;  // the balance before anything is saved

    void Reflect(engine::Reflector& r) override;

    int GetStartCoins() const { return startCoins; }
};

}  // namespace Duvevidi
