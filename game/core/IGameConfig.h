#pragma once
// The root configuration of a game built on the reusable layer; each game derives its own.
#include "engine/assets/Asset.h"

namespace Plenko {

class IGameConfig : public engine::Asset {
public:
    ~IGameConfig() override = 0;
};

inline IGameConfig::~IGameConfig() = default;

}  // namespace Plenko
