#pragma once
// The advert service the game talks to: a local stand-in for an ad-mediation service, one per
// scene. It loads a rewarded video a moment after it starts and after each video, shows it as a
// full-screen overlay with a countdown and a close button, and reports what happens as events on
// the main thread: opened and started when shown; clicked on a tap inside; ended, rewarded and
// closed when watched to the end; closed alone when closed early; show failed when no video is
// ready; availability whenever it changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Subsystem.h"
#include "game/services/ads/MediationSettings.h"
#include "game/services/ads/RewardedVideoOverlay.h"

namespace engine {
class Scene;
}

namespace Plenko::Ads {

struct AdPlacement {
    std::string name;
};

struct AdError {
    int code = 0;
    std::string description;
};

// How videos end in a run without a player: watched (the default: the countdown runs out and
// the end card closes itself), closed as soon as shown, failing when shown, or none available
// at all (the video buttons see no video until another outcome is chosen).
enum class HeadlessOutcome { Watched, Closed, Failed, Unavailable };

class LocalAdService : public engine::Subsystem {
public:
    using Subsystem::Subsystem;

    // The scene's one service.
    static LocalAdService& Of(engine::Scene& scene);

    engine::Event<> OnVideoOpened;
    engine::Event<> OnVideoStarted;
    engine::Event<> OnVideoEnded;
    engine::Event<> OnVideoClosed;
    engine::Event<AdPlacement> OnVideoClicked;
    engine::Event<AdPlacement> OnVideoRewarded;
    engine::Event<AdError> OnVideoShowFailed;
    engine::Event<bool> OnAvailabilityChanged;

    // Starts the service once; without a key it stays off and every show fails.
    void Init(const std::string& appKey, const AdPlayback& playback);
    // Shows the loaded video; reports a show failure when there is none.
    void ShowRewardedVideo();
    // The application was paused (true) or resumed: the video and the loading stand still.
    void SetPause(bool paused);
    bool IsPaused() const { return paused_; }
    bool IsRewardedVideoAvailable() const { return available_; }
    void ChooseOutcome(HeadlessOutcome outcome);

    void Advance(float dt) override;

private:
    struct Scheduled {
        double due;  // unscaled game time
        std::function<void()> action;
    };

    void Later(double seconds, std::function<void()> action);
    void Fail(int code, std::string description);
    void SetAvailable(bool available);
    void LoadNext();
    void OnOverlayTapped();
    void OnOverlayWatched();
    void OnOverlayClosed();

    bool initialised_ = false;
    bool available_ = false;
    bool paused_ = false;
    AdPlayback playback_;
    HeadlessOutcome outcome_ = HeadlessOutcome::Watched;
    engine::Ref<RewardedVideoOverlay> overlay_;
    std::vector<Scheduled> scheduled_;
};

}  // namespace Plenko::Ads
