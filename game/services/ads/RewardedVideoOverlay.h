#pragma once
// What the local advert service shows for a rewarded video: a full-screen panel over every
// canvas with a countdown and a close button. It counts real time, so the game's slow motion
// does not stretch an advert, and it stands still while the service is paused.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/services/ads/MediationSettings.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace Plenko::Ads {

class RewardedVideoOverlay : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<> OnTapped;   // a tap on the video, not on its close button
    engine::Event<> OnWatched;  // the countdown has run out
    engine::Event<> OnClosed;   // closed by the player or by the end card; the overlay is then gone

    // Builds the overlay at the top of `scene`'s UI.
    static RewardedVideoOverlay* Open(engine::Scene& scene, const AdPlayback& playback);

    void Update() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void Close();
    void Pause(bool paused) { paused_ = paused; }
    bool Watched() const { return watched_; }

private:
    void BuildView();
    void ShowRemaining();

    AdPlayback playback_;
    engine::Text* countdown_ = nullptr;
    float elapsed_ = 0;
    bool paused_ = false;
    bool watched_ = false;
    bool closed_ = false;
};

}  // namespace Plenko::Ads
