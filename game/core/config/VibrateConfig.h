#pragma once
// How long each kind of vibration lasts, in milliseconds.
#include <cstdint>

#include "engine/assets/Asset.h"

namespace Duvevidi {

class VibrateConfig : public engine::Asset {
public:
    std::int32_t lightClicks = 0;    // coin picked up, friend joining, a battle hit that does not decide it
    std::int32_t defaultClicks = 0;  // the runner or a friend hitting an obstacle
    std::int32_t strongClicks = 0;   // the deciding blow, and the boss's flight passing 0.6

    void Reflect(engine::Reflector& r) override;
};

}  // namespace Duvevidi
