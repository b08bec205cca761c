/*
 * Builds the parameter lists for the level events and sends the game's own click and obstacle
 * events. The values are read from the shared DuvevidiParams at the moment of the call, so they
 * must be written before the event is raised. The obstacle id is the exception and comes in as an
 * argument.
 */
#include "game/services/analytics/DuvevidiAnlyticsManager.h"

#include "engine/reflect/Callbacks.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Analytics {

using Plenko::Analytics::EventParameters;

EventParameters DuvevidiAnlyticsManager::GetLevelStartData() {
    const DuvevidiParams& p = GetParams();
    return {{"skin_id", p.skinId}, {"color_id", p.colorId}};
}

EventParameters DuvevidiAnlyticsManager::GetLevelFinishData() { return LevelEndData(true); }
EventParameters DuvevidiAnlyticsManager::GetLevelFailData() { return LevelEndData(false); }

EventParameters DuvevidiAnlyticsManager::LevelEndData(bool withMultiplier) {
    const DuvevidiParams& p = GetParams();
    EventParameters data = {{"skin_id", p.skinId},
                            {"color_id", p.colorId},
                            {"reward_income", p.reward},
                            {"level_time", p.levelTime},
                            {"road_value", p.roadValue}};
    // Goes in before the friend counts, so a win carries eight parameters with the multiplier
    // sixth, and a fail carries seven. It is left out entirely for a fail, not sent as 0.
    if (withMultiplier) data.emplace_back("multiplier", p.multiplier);
    data.emplace_back("collected_friends", p.collectedFriends);
    data.emplace_back("saved_friends", p.savedFriends);
    return data;
}

// This event has no parameters of its own and sends just the default ones; the three below pass
// theirs to Send.
void DuvevidiAnlyticsManager::OnNextButtonClick() { SendEvents("next_click", GetDefaultParams()); }
// The skin id must already be the new choice when this is called, or the event reports the
// previous one.
void DuvevidiAnlyticsManager::OnChooseSkinButtonClick() { Send("skin_choosed", {{"skin_id", GetParams().skinId}}); }
void DuvevidiAnlyticsManager::OnChooseColorButtonClick() { Send("color_choosed", {{"color_id", GetParams().colorId}}); }
void DuvevidiAnlyticsManager::OnHitObstacle(int id) { Send("hit_obstacle", {{"obstacle_id", id}}); }

using DuvevidiStandardAnalytics = Plenko::Analytics::StandardAnalyticsManager<DuvevidiParams>;
// These two handlers are inherited, so they are registered on the base template's instantiation,
// through the alias that gives it a plain name.
ENGINE_REGISTER_METHOD(DuvevidiStandardAnalytics, OnShopButtonClick)
ENGINE_REGISTER_METHOD(DuvevidiStandardAnalytics, OnGiftButtonClick)
ENGINE_REGISTER_TYPE(Duvevidi::Analytics::DuvevidiAnlyticsManager, "DuvevidiAnlyticsManager")

}  // namespace Duvevidi::Analytics
