#pragma once
// The base of a game's flow controller on the reusable layer.
#include "engine/scene/Component.h"

namespace Plenko {

template <class TConfig, class TContainer> class IGameManager : public engine::Component {
public:
    ~IGameManager() override = 0;
};

template <class TConfig, class TContainer> IGameManager<TConfig, TContainer>::~IGameManager() = default;

}  // namespace Plenko
