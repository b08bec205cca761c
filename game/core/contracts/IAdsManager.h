#pragma once
// Rewarded videos, the only adverts the game shows.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/records/AdComplite.h"

namespace Plenko::Ads {

class IAdsManager : public engine::Component {
public:
    engine::Event<> OnRewardedClicked;
    engine::Event<> OnRewardedEnded;
    engine::Event<bool> OnRewardedVideoAvailabilityChangedEvent;

    // Starts the advert service; `complided` is called at the end, also when the start failed.
    virtual void Init(bool loadInterstitial, engine::Delegate<> complided) = 0;
    // Shows a rewarded video and reports its outcome to `handler` exactly once.
    virtual void ShowRevardedVideo(AdCompliteHandler handler) = 0;
};

}  // namespace Plenko::Ads
