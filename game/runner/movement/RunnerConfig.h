/*
 * Holds the forward speed that RoadRunManager reads through its runnerConfig reference and reports
 * in GetRunningParams.
 */
#pragma once
#include "engine/assets/Asset.h"

namespace Duvevidi::Runner {

class RunnerConfig : public engine::Asset {
public:
    float runSpeed = 8;  // units per second

    void Reflect(engine::Reflector& r) override;

    float GetRunSpeed() const { return runSpeed; }
};

}  // namespace Duvevidi::Runner
