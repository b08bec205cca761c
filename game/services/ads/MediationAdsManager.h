#pragma once
// The game's only contact with the advert service: shows rewarded videos and reports each one's
// outcome exactly once. The first of rewarded, closed and show failed after a request decides it
// (Success, Skipped, Error); the other two then find nothing pending.
#include "engine/core/Ref.h"
#include "game/core/contracts/IAdsManager.h"
#include "game/services/ads/LocalAdService.h"
#include "game/services/ads/MediationSettings.h"

namespace Plenko::Ads {

class MediationAdsManager : public IAdsManager {
public:
    engine::Ref<MediationSettings> mediationSettings;
    AdCompliteHandler adCompliteHandler;  // of the video being shown; empty when none is pending

    void Reflect(engine::Reflector& r) override;

    void Init(bool loadInterstitial, engine::Delegate<> complided) override;
    // A request still pending is replaced; its handler is never called.
    void ShowRevardedVideo(AdCompliteHandler handler) override;
    void OnApplicationPause(bool paused) override;

private:
    LocalAdService& Service() const;
    void Subscribe(LocalAdService& service);
    void Complete(AdCompliteType outcome);

    void OnVideoClicked(AdPlacement placement);
    void OnVideoClosed();
    void OnAvailabilityChanged(bool available);
    void OnVideoEnded();
    void OnVideoRewarded(AdPlacement placement);
    void OnVideoShowFailed(AdError error);
};

}  // namespace Plenko::Ads
