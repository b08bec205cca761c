/*
 * Turns the advert service's events into a single outcome per request. ShowRevardedVideo stores
 * the handler and asks the service for a video; the reward, close or failure event then reaches
 * Complete, which uses the handler up. Clicks, the video's end and availability are passed on as
 * this class's own events and leave the handler alone. Init has to subscribe first for an outcome
 * to arrive.
 */
#include "game/services/ads/MediationAdsManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace Plenko::Ads {

void MediationAdsManager::Reflect(engine::Reflector& r) {
    IAdsManager::Reflect(r);
    r.Field("mediationSettings", mediationSettings);
}

void MediationAdsManager::Init(bool, engine::Delegate<> complided) {
    // Only rewarded videos are shown, so there is nothing to load up front.
    if (!mediationSettings) {
        engine::Log::Warning("MediationAdsManager on '", name(),
                             "': mediationSettings is not set; rewarded videos will report no outcome");
    } else {
        LocalAdService& service = Service();
        service.Init(mediationSettings->GetAndroidAppKey(), mediationSettings->GetPlayback());
        // Subscribing after Init misses nothing, because Init only schedules the first load and
        // raises no event itself.
        Subscribe(service);
    }
    // Called with or without settings. It means that set-up is over, not that a video is ready.
    if (complided) complided();
}

void MediationAdsManager::Subscribe(LocalAdService& service) {
    service.OnVideoClicked.Add(this, &MediationAdsManager::OnVideoClicked);
    service.OnVideoClosed.Add(this, &MediationAdsManager::OnVideoClosed);
    service.OnAvailabilityChanged.Add(this, &MediationAdsManager::OnAvailabilityChanged);
    service.OnVideoEnded.Add(this, &MediationAdsManager::OnVideoEnded);
    service.OnVideoRewarded.Add(this, &MediationAdsManager::OnVideoRewarded);
    service.OnVideoShowFailed.Add(this, &MediationAdsManager::OnVideoShowFailed);
}

void MediationAdsManager::ShowRevardedVideo(AdCompliteHandler handler) {
    // Stored before the request, so the handler is in place for whatever event the request leads
    // to.
    adCompliteHandler = std::move(handler);
    Service().ShowRewardedVideo();
}

// The service keeps the flag, so a pause also applies to an overlay opened later.
void MediationAdsManager::OnApplicationPause(bool paused) { Service().SetPause(paused); }

LocalAdService& MediationAdsManager::Service() const { return LocalAdService::Of(*scene()); }

// Cleared before the call, so a handler that asks for the next video keeps that request.
void MediationAdsManager::Complete(AdCompliteType outcome) {
    if (!adCompliteHandler) return;
    const AdCompliteHandler handler = std::move(adCompliteHandler);
    // Moving from the handler need not leave it empty, so it is emptied explicitly for the check
    // above to work.
    adCompliteHandler = nullptr;
    handler(outcome);
}

// The service raises the reward when the countdown ends and the close event later, so a watched
// video gives Success. Closed early, no reward comes first and the result is Skipped.
void MediationAdsManager::OnVideoRewarded(AdPlacement) { Complete(AdCompliteType::Success); }
void MediationAdsManager::OnVideoClosed() { Complete(AdCompliteType::Skipped); }
void MediationAdsManager::OnVideoShowFailed(AdError) { Complete(AdCompliteType::Error); }
void MediationAdsManager::OnVideoClicked(AdPlacement) { OnRewardedClicked.Invoke(); }
void MediationAdsManager::OnVideoEnded() { OnRewardedEnded.Invoke(); }
void MediationAdsManager::OnAvailabilityChanged(bool available) {
    OnRewardedVideoAvailabilityChangedEvent.Invoke(available);
}

ENGINE_REGISTER_TYPE(Plenko::Ads::MediationAdsManager, "MediationAdsManager")

}  // namespace Plenko::Ads
