#pragma once
// The battle at the end of the road as the runner manager drives it: told when the runner
// reaches the finish and when its crowd has gathered, it reports the fight through its event.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/RunnerRestult.h"

namespace Duvevidi::Player {
class IPlayerManager;
}

namespace Duvevidi::Runner {

class IBattleManager : public engine::Component {
public:
    ~IBattleManager() override = 0;

    engine::Event<Player::IPlayerManager*, BattleRestult> OnResultChanged;

    virtual void OnPlayerFinished(Player::IPlayerManager* player, RunnerRestult runnerRestult) = 0;
    // The fight begins.
    virtual void OnPlayerCollectedFriends(Player::IPlayerManager* player, RunnerRestult runnerRestult) = 0;
};

inline IBattleManager::~IBattleManager() = default;

}  // namespace Duvevidi::Runner
