/*
 * Rewarded videos run here as a cycle driven by a queue of timed actions. Loading queues an action
 * that makes a video available; showing it uses up that availability and opens an overlay, and the
 * overlay's closing starts the next load. Advance runs queued actions once their time has come, so
 * loads and failures reach listeners from there, while opened and started are raised inside the
 * show call itself. Init must succeed before a show can.
 */
#include "game/services/ads/LocalAdService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Plenko::Ads {
namespace {

const AdPlacement kPlacement{"DefaultRewardedVideo"};

enum ErrorCode { kNotStarted = 1, kNoVideo = 2, kAlreadyShowing = 3 };

}  // namespace

LocalAdService& LocalAdService::Of(engine::Scene& scene) { return scene.GetSubsystem<LocalAdService>(); }

void LocalAdService::Init(const std::string& appKey, const AdPlayback& playback) {
    // The first successful call wins: later ones are ignored, playback settings included. An empty
    // key leaves the flag unset, so Init can be tried again.
    if (initialised_) return;
    if (appKey.empty()) {
        engine::Log::Warning("advert service: the application key is empty; rewarded videos are off");
        return;
    }
    initialised_ = true;
    playback_ = playback;
    engine::Log::Debug("advert service: started");
    LoadNext();
}

void LocalAdService::ShowRewardedVideo() {
    if (!initialised_) return Fail(kNotStarted, "the advert service is not started");
    if (overlay_) return Fail(kAlreadyShowing, "a video is already showing");
    if (!available_ || outcome_ == HeadlessOutcome::Failed) return Fail(kNoVideo, "no video is ready");
    SetAvailable(false);
    RewardedVideoOverlay* overlay = RewardedVideoOverlay::Open(scene(), playback_);
    overlay->Pause(paused_);
    overlay->OnTapped.Add(this, &LocalAdService::OnOverlayTapped);
    overlay->OnWatched.Add(this, &LocalAdService::OnOverlayWatched);
    overlay->OnClosed.Add(this, &LocalAdService::OnOverlayClosed);
    overlay_ = overlay;
    OnVideoOpened.Invoke();
    OnVideoStarted.Invoke();
    // The close waits for Advance, so it comes after the opened and started handlers have
    // returned.
    if (outcome_ == HeadlessOutcome::Closed) Later(0, [this] {
            if (overlay_) overlay_->Close();
        });
}

void LocalAdService::ChooseOutcome(HeadlessOutcome outcome) {
    const HeadlessOutcome before = std::exchange(outcome_, outcome);
    if (outcome == HeadlessOutcome::Unavailable && available_) SetAvailable(false);
    else if (before == HeadlessOutcome::Unavailable && outcome != before && initialised_ && !overlay_) LoadNext();
}

void LocalAdService::SetPause(bool paused) {
    paused_ = paused;
    if (overlay_) overlay_->Pause(paused);
}

void LocalAdService::Advance(float) {
    if (paused_ || scheduled_.empty()) return;
    const double now = scene().time().unscaledTimeExact;
    std::vector<Scheduled> due;
    // Due actions leave the queue before they run, because an action may call Later and grow the
    // vector. One queued at 10.0 for 1.5 seconds runs in the first unpaused Advance at 11.5 or
    // after.
    std::erase_if(scheduled_, [&](Scheduled& s) {
        if (s.due > now) return false;
        due.push_back(std::move(s));
        return true;
    });
    for (Scheduled& s : due) s.action();
}

void LocalAdService::Later(double seconds, std::function<void()> action) {
    scheduled_.push_back({scene().time().unscaledTimeExact + seconds, std::move(action)});
}

// Failures arrive later, as they would from a remote service.
void LocalAdService::Fail(int code, std::string description) {
    Later(0, [this, error = AdError{code, std::move(description)}] { OnVideoShowFailed.Invoke(error); });
}

void LocalAdService::SetAvailable(bool available) {
    available_ = available;
    OnAvailabilityChanged.Invoke(available);
}

void LocalAdService::LoadNext() {
    if (!playback_.hasVideos) return;
    Later(playback_.loadSeconds, [this] {
        // Checked again on arrival: the outcome may have changed during loading, and a second
        // overlapping load must not announce availability twice.
        if (outcome_ != HeadlessOutcome::Unavailable && !available_) SetAvailable(true);
    });
}

void LocalAdService::OnOverlayTapped() { OnVideoClicked.Invoke(kPlacement); }

void LocalAdService::OnOverlayWatched() {
    OnVideoEnded.Invoke();
    OnVideoRewarded.Invoke(kPlacement);
}

void LocalAdService::OnOverlayClosed() {
    // Cleared before the event, so a handler that asks for another video is not told one is still
    // showing.
    overlay_ = nullptr;
    OnVideoClosed.Invoke();
    LoadNext();
}

}  // namespace Plenko::Ads
