#pragma once
// The game's analytics: the level events' parameters and the game's own events.
#include "game/services/analytics/DuvevidiParams.h"
#include "game/services/analytics/StandardAnalyticsManager.h"

namespace Duvevidi::Analytics {

class DuvevidiAnlyticsManager : public Plenko::Analytics::StandardAnalyticsManager<DuvevidiParams> {
public:
    using EventParameters = Plenko::Analytics::EventParameters;

    EventParameters GetLevelStartData() override;
    EventParameters GetLevelFinishData() override;
    EventParameters GetLevelFailData() override;

    virtual void OnNextButtonClick();
    virtual void OnChooseSkinButtonClick();
    virtual void OnChooseColorButtonClick();
    virtual void OnHitObstacle(int id);

private:
    // A level's end: its own parameters, with the multiplier only for a win.
    EventParameters LevelEndData(bool withMultiplier);
};

}  // namespace Duvevidi::Analytics
