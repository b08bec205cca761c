#pragma once
// The outcome of one rewarded video and the callback that receives it.
#include "engine/core/Event.h"

namespace Plenko::Ads {

enum class AdCompliteType : int { Success = 0, Skipped = 1, Error = 2 };

// The caller pays the reward only for Success.
using AdCompliteHandler = engine::Delegate<AdCompliteType>;

}  // namespace Plenko::Ads
