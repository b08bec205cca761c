#pragma once
// The settings panel's actions, raised for the whole time the main UI lives.
#include "engine/core/Event.h"

namespace Duvevidi::UI {

class IRunnerMainUI;

class ISettingActions {
public:
    virtual ~ISettingActions() = default;

    engine::Event<> OnPrivacyPolicyClicked;
    engine::Event<> OnSettingsDataChanged;
    // Binds the hub to the settings panel of a new runner screen.
    virtual void Init(IRunnerMainUI* runnerMainUI) = 0;
};

}  // namespace Duvevidi::UI
