#pragma once
// The runner screen's actions, raised for the whole time the main UI lives.
#include "engine/core/Event.h"
#include "game/core/records/AdComplite.h"
#include "game/core/records/LevelData.h"
#include "game/core/records/SkinParameters.h"

namespace Duvevidi::UI {

class IRunnerMainUI;

class IRunnerActions {
public:
    virtual ~IRunnerActions() = default;

    engine::Event<LevelData> OnRunnerTap;
    engine::Event<bool> OnRunnerNext;  // true: the next level; false: the same level again
    engine::Event<> OnRunnerContinue;
    // The subscriber shows a rewarded video and tells the callback its outcome.
    engine::Event<Plenko::Ads::AdCompliteHandler> OnRunnerAdClicked;
    engine::Event<> OnEndScreenShown;
    engine::Event<> OnShopClicked;
    engine::Event<> OnShowSkinClicked;
    engine::Event<SkinParameters> OnSkinChoosed;
    // Binds the hub to a new runner screen.
    virtual void Init(IRunnerMainUI* runnerMainUI, LevelData levelData) = 0;
};

}  // namespace Duvevidi::UI
