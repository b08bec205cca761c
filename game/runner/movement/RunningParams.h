#pragma once

namespace Duvevidi::Runner {

// How the runner runs right now: forward speed and steering rate.
struct RunningParams {
    float speed = 0;
    float turn = 0;
};

}  // namespace Duvevidi::Runner
