#pragma once
// The game's tutorial manager: the reusable state machine over the game's configuration and
// manager container.
#include <memory>

#include "game/core/config/GameConfig.h"
#include "game/core/contracts/IManagersContainer.h"
#include "game/tutorial/ITutorialManager.h"

namespace Plenko::Tutorials {

class SimpleTutorialManager
    : public ITutorialManager<Duvevidi::GameConfig, IManagersContainer<Duvevidi::GameConfig>> {
public:
    void Init(std::shared_ptr<TutorialStateData> data, Duvevidi::GameConfig* gameConfig,
              IManagersContainer<Duvevidi::GameConfig>* container) override;
    // Destroys the overlay and the manager's own object.
    void Hide() override;
};

}  // namespace Plenko::Tutorials
