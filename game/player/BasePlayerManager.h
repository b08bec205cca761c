#pragma once
// The root of every runner component the arena can hold.
#include "engine/scene/Component.h"

namespace Duvevidi::Player {

class BasePlayerManager : public engine::Component {
public:
    ~BasePlayerManager() override = 0;
};

inline BasePlayerManager::~BasePlayerManager() = default;

}  // namespace Duvevidi::Player
