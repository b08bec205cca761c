#pragma once
// Holds the player record for the whole game.
#include <memory>

#include "engine/scene/Component.h"
#include "game/core/records/PlayerData.h"

namespace Duvevidi {

class IDataManager;

class IPlayerProfileManager : public engine::Component {
public:
    ~IPlayerProfileManager() override = 0;

    std::shared_ptr<PlayerData> playerData;

    const std::shared_ptr<PlayerData>& GetPlayerData() const { return playerData; }
    // Loads the player record; called once at start-up.
    virtual void Init(IDataManager* dataManager);
};

}  // namespace Duvevidi
