#pragma once
// Holds the settings record for the whole game.
#include <memory>

#include "engine/scene/Component.h"
#include "game/core/records/SettingsData.h"

namespace Duvevidi {

class IDataManager;

class ISettingsManager : public engine::Component {
public:
    ~ISettingsManager() override = 0;

    std::shared_ptr<SettingsData> settingsData;

    const std::shared_ptr<SettingsData>& GetSettingsData() const { return settingsData; }
    // Loads the settings; called once at start-up.
    virtual void Init(IDataManager* dataManager);
};

}  // namespace Duvevidi
