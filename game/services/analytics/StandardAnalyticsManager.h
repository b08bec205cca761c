#pragma once
// The analytics events every game of the reusable layer sends. Callers write the parameter
// record before an event; each event carries its own parameters first, then the four defaults
// (user id, first day, coins, level number).
//
// The event operations are virtual so that the flow controller's tests can stand in for the
// manager; nothing else overrides them.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/services/analytics/IAnalyticsManager.h"
#include "game/services/analytics/StandardParams.h"

namespace Plenko::Analytics {

template <class TParams> class StandardAnalyticsManager : public IAnalyticsManager {
public:
    // Written by the caller before each event; all zero after Init.
    TParams& GetParams() { return params_; }

    void Init() override {
        IAnalyticsManager::Init();
        params_ = TParams{};
    }
    virtual EventParameters GetLevelStartData() = 0;
    virtual EventParameters GetLevelFinishData() = 0;
    virtual EventParameters GetLevelFailData() = 0;
    virtual void AddDefaultParams(EventParameters& parameters) {
        parameters.emplace_back("user_id", this->DefaultParams().userId);
        parameters.emplace_back("user_created", this->DefaultParams().UserCreatedText());
        parameters.emplace_back("user_coins", params_.coins);
        parameters.emplace_back("level_num", params_.levelNumber);
    }
    virtual EventParameters GetDefaultParams() {
        EventParameters parameters;
        AddDefaultParams(parameters);
        return parameters;
    }

    virtual void OnLevelStart() { Send("level_start", GetLevelStartData()); }
    virtual void OnLevelFinish() { Send("level_finish", GetLevelFinishData()); }
    virtual void OnLevelFail() {
        Send("level_fail", GetLevelFailData());
        engine::Log::Debug("OnLevelFail");
    }
    virtual void OnRevardedVideoButtonClicked(const std::string& placement) {
        Send("video_button_cliked", {{"placement", placement}});
    }
    virtual void OnRewardedClicked() { SendEvents("rewarded_clicked", GetDefaultParams()); }
    virtual void OnRewardedEnded() { SendEvents("rewarded_ended", GetDefaultParams()); }
    virtual void OnRewardedVideoAvailabilityChangedEvent(bool available) {
        Send("video_ads_available", {{"is_available", available}});
    }
    // No code sends these two; a control may be wired to them.
    void OnShopButtonClick() { SendEvents("shop_click", GetDefaultParams()); }
    void OnGiftButtonClick() { SendEvents("gift_click", GetDefaultParams()); }

protected:
    // Sends the event's own parameters followed by the defaults.
    void Send(const std::string& eventName, EventParameters own) {
        AddDefaultParams(own);
        SendEvents(eventName, own);
    }

private:
    TParams params_{};
};

}  // namespace Plenko::Analytics
