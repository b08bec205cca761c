/*
 * Checks how the ads manager hands a rewarded video's outcome to the handler of a request, and how
 * the local ad service loads, plays and closes videos. AdsWorld puts both in one scene and records
 * handler outcomes, the manager's events and the service's events in separate lists. Settings are
 * changed before Start, which runs Init and then attaches the service listeners. The manager tests
 * raise the service's events by hand and run no frame, so order alone decides the result; the
 * service tests step the scene, so timing matters too.
 */
#include "game/services/ads/MediationAdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Plenko::Ads {
namespace {

using Calls = std::vector<std::string>;
constexpr const char* kKey = "key-7f3a";

struct AdsWorld {
    AdsWorld() {
        scene.input().SetScreenSize(540, 960);
        settings->androidAppKey = kKey;
        // The waits in the tests are cut to these seconds: 0.3 passes the 0.2 of loading, 0.95
        // stays under the 1.0 countdown while 1.15 passes it, and 0.6 outlasts the 0.5 of the end
        // card.
        settings->playback = AdPlayback{1.0f, 0.5f, 0.2f, true};
        manager = scene.CreateGameObject("Ads")->AddComponent<MediationAdsManager>();
        manager->mediationSettings = settings.get();
        manager->OnRewardedClicked.Add([this] { raised.push_back("clicked"); });
        manager->OnRewardedEnded.Add([this] { raised.push_back("ended"); });
        manager->OnRewardedVideoAvailabilityChangedEvent.Add(
            [this](bool a) { raised.push_back(a ? "available" : "unavailable"); });
    }
    // Events the service raises during Init itself would be missing from `service`, since its
    // listeners are attached afterwards; the manager's own listeners are already there from the
    // constructor.
    void Start() {
        manager->Init(false, [this] { ++complided; });
        Service().OnVideoOpened.Add([this] { service.push_back("opened"); });
        Service().OnVideoStarted.Add([this] { service.push_back("started"); });
        Service().OnVideoEnded.Add([this] { service.push_back("ended"); });
        Service().OnVideoRewarded.Add([this](AdPlacement) { service.push_back("rewarded"); });
        Service().OnVideoClosed.Add([this] { service.push_back("closed"); });
        Service().OnVideoShowFailed.Add([this](AdError) { service.push_back("show failed"); });
    }
    LocalAdService& Service() { return LocalAdService::Of(scene); }
    // The id tells requests apart: after two requests, {1, Success} in outcomes proves that the
    // second handler was called and the first was not.
    AdCompliteHandler Handler(int id) {
        return [this, id](AdCompliteType outcome) { outcomes.emplace_back(id, outcome); };
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) scene.Step(0.05f);
    }
    // Down and up share one frame, and that frame also moves time on by 0.05 s, which counts
    // towards a running countdown.
    void Tap(engine::Vec2 at) {
        scene.input().Queue({engine::PointerEvent::Type::Down, at});
        scene.input().Queue({engine::PointerEvent::Type::Up, at});
        scene.Step(0.05f);
    }
    // Searches the scene's root objects by name, so it tells whether the overlay exists, not
    // whether it is active.
    bool OverlayShown() const {
        for (engine::GameObject* go : scene.GetRootGameObjects())
            if (go->name() == "RewardedVideo") return true;
        return false;
    }

    engine::Scene scene;
    std::unique_ptr<MediationSettings> settings = std::make_unique<MediationSettings>();
    MediationAdsManager* manager = nullptr;
    int complided = 0;
    std::vector<std::pair<int, AdCompliteType>> outcomes;
    Calls raised;   // the manager's own events
    Calls service;  // what the service reported
};

enum class SdkEvent { Rewarded, Closed, Failed };

struct OutcomeCase {
    const char* name;
    int requests;
    std::vector<SdkEvent> events;
    std::vector<std::pair<int, AdCompliteType>> expected;
};

// The service's events are raised by hand here, in orders it may report them; no frame runs, so
// it adds none of its own.
TEST(MediationAdsManager, FirstOutcomeAfterARequestReachesTheLatestHandlerOnce) {
    using enum SdkEvent;
    using T = AdCompliteType;
    // The first outcome settles a request. In "two requests" handler 1 has replaced handler 0, so
    // Rewarded gives {1, Success} and the Closed after it finds nobody to call; in "closed then
    // rewarded" the later reward no longer turns Skipped into Success.
    const std::vector<OutcomeCase> cases = {
        {"rewarded then closed", 1, {Rewarded, Closed}, {{0, T::Success}}},
        {"closed then rewarded", 1, {Closed, Rewarded}, {{0, T::Skipped}}},
        {"show failed", 1, {Failed}, {{0, T::Error}}},
        {"two requests", 2, {Rewarded, Closed}, {{1, T::Success}}},
        {"late events", 1, {Failed, Rewarded, Closed, Failed}, {{0, T::Error}}},
        {"no request", 0, {Rewarded, Closed, Failed}, {}},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.Start();
        for (int i = 0; i < c.requests; ++i) w.manager->ShowRevardedVideo(w.Handler(i));
        for (SdkEvent e : c.events) {
            if (e == Rewarded) w.Service().OnVideoRewarded.Invoke({"p"});
            if (e == Closed) w.Service().OnVideoClosed.Invoke();
            if (e == Failed) w.Service().OnVideoShowFailed.Invoke({2, "none"});
        }
        EXPECT_EQ(w.outcomes, c.expected);
        EXPECT_TRUE(w.raised.empty());
        EXPECT_FALSE(w.manager->adCompliteHandler);
    }
}

// The outer handler records nothing and only asks again with handler 1, so the one pair expected
// comes from the second request. If the manager cleared its stored handler after calling it, that
// would wipe the new request and outcomes would stay empty.
TEST(MediationAdsManager, HandlerThatAsksForTheNextVideoKeepsThatRequest) {
    AdsWorld w;
    w.Start();
    w.manager->ShowRevardedVideo([&w](AdCompliteType) { w.manager->ShowRevardedVideo(w.Handler(1)); });
    w.Service().OnVideoClosed.Invoke();
    w.Service().OnVideoRewarded.Invoke({"p"});
    EXPECT_EQ(w.outcomes, (std::vector<std::pair<int, AdCompliteType>>{{1, AdCompliteType::Success}}));
}

TEST(MediationAdsManager, ClicksEndsAndEveryAvailabilityReportArePassedOn) {
    AdsWorld w;
    w.Start();
    w.Service().OnAvailabilityChanged.Invoke(true);
    // The same value again has to come through as well: a manager that passed on changes only
    // would raise a single "available" here.
    w.Service().OnAvailabilityChanged.Invoke(true);
    w.Service().OnVideoClicked.Invoke({"p"});
    w.Service().OnVideoEnded.Invoke();
    w.Service().OnAvailabilityChanged.Invoke(false);
    EXPECT_EQ(w.raised, (Calls{"available", "available", "clicked", "ended", "unavailable"}));
}

TEST(LocalAdService, VideoWatchedToTheEndPaysAndLoadsTheNextOne) {
    AdsWorld w;
    w.Start();
    EXPECT_EQ(w.complided, 1);
    w.Run(0.3f);
    ASSERT_TRUE(w.Service().IsRewardedVideoAvailable());
    w.manager->ShowRevardedVideo(w.Handler(0));
    EXPECT_TRUE(w.OverlayShown());
    // The middle of the 540 by 960 screen is on the video, so this yields "clicked". With the
    // tap's own frame, the 0.9 s that follow make 0.95 s of the 1.0 s countdown.
    w.Tap({270, 480});
    w.Run(0.9f);
    EXPECT_TRUE(w.outcomes.empty()) << "the countdown has not run out";
    w.Run(0.2f);
    EXPECT_EQ(w.outcomes, (std::vector<std::pair<int, AdCompliteType>>{{0, AdCompliteType::Success}}));
    EXPECT_TRUE(w.OverlayShown()) << "the end card stays a moment";
    w.Run(0.6f);
    EXPECT_FALSE(w.OverlayShown());
    EXPECT_EQ(w.service, (Calls{"opened", "started", "ended", "rewarded", "closed"}));
    w.Run(0.3f);
    // The first "available" is the load before the request, "unavailable" comes from showing that
    // video, and the last "available" is the next one loading after the close.
    EXPECT_EQ(w.raised, (Calls{"available", "unavailable", "clicked", "ended", "available"}));
}

struct EndCase {
    const char* name;
    bool hasVideos;
    // Empty when no headless outcome is chosen, so that the settings and the tap alone decide how
    // the video ends.
    std::optional<HeadlessOutcome> outcome;
    bool tapClose;
    AdCompliteType expected;
    Calls service;
};

TEST(LocalAdService, EachWayAVideoEndsReportsItsOutcome) {
    using T = AdCompliteType;
    // A video that cannot be shown reports "show failed" alone, with no "opened" before it and no
    // "closed" after it.
    const std::vector<EndCase> cases = {
        {"closed by the player", true, {}, true, T::Skipped, {"opened", "started", "closed"}},
        {"no video ever loads", false, {}, false, T::Error, {"show failed"}},
        {"headless: closed", true, HeadlessOutcome::Closed, false, T::Skipped, {"opened", "started", "closed"}},
        {"headless: failed", true, HeadlessOutcome::Failed, false, T::Error, {"show failed"}},
        {"headless: none available", true, HeadlessOutcome::Unavailable, false, T::Error, {"show failed"}},
        {"headless: watched", true, HeadlessOutcome::Watched, false, T::Success,
         {"opened", "started", "ended", "rewarded", "closed"}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.settings->playback.hasVideos = c.hasVideos;
        w.Start();
        if (c.outcome) w.Service().ChooseOutcome(*c.outcome);
        w.Run(0.3f);
        w.manager->ShowRevardedVideo(w.Handler(0));
        // y counts from the bottom edge, so 905 of 960 is near the top.
        if (c.tapClose) w.Tap({485, 905});  // the close button, top right
        // Longer than the 1.0 s countdown and the 0.5 s end card together, so a watched video is
        // closed by the end.
        w.Run(2.0f);
        EXPECT_EQ(w.outcomes, (std::vector<std::pair<int, AdCompliteType>>{{0, c.expected}}));
        EXPECT_EQ(w.service, c.service);
        EXPECT_FALSE(w.OverlayShown());
    }
}

// A run that had no videos for a while gets them again once another outcome is chosen.
TEST(LocalAdService, VideosComeBackAfterNoneWereAvailable) {
    AdsWorld w;
    w.Start();
    w.Run(0.3f);
    ASSERT_TRUE(w.Service().IsRewardedVideoAvailable());
    // Withdraws even the video already loaded, and at once: no frame runs before the next check.
    w.Service().ChooseOutcome(HeadlessOutcome::Unavailable);
    EXPECT_FALSE(w.Service().IsRewardedVideoAvailable());
    w.Run(2.0f);
    EXPECT_FALSE(w.Service().IsRewardedVideoAvailable()) << "nothing loads while none are available";
    w.Service().ChooseOutcome(HeadlessOutcome::Closed);
    w.Run(2.0f);
    EXPECT_TRUE(w.Service().IsRewardedVideoAvailable());
}

TEST(LocalAdService, PausedApplicationHoldsTheVideo) {
    AdsWorld w;
    w.Start();
    w.Run(0.3f);
    w.manager->ShowRevardedVideo(w.Handler(0));
    w.scene.SendApplicationPause(true);
    EXPECT_TRUE(w.Service().IsPaused());
    // Twice the countdown, so an outcome would be recorded here if paused time counted.
    w.Run(2.0f);
    EXPECT_TRUE(w.outcomes.empty());
    w.scene.SendApplicationPause(false);
    w.Run(1.1f);
    EXPECT_EQ(w.outcomes.size(), 1u);
}

TEST(LocalAdService, MissingSettingsOrKeyLeaveVideosOffAndTheKeyIsNeverLogged) {
    // One capture spans all three worlds, so the last check covers the messages of each of them,
    // including a whole video played with the key set.
    engine::LogCapture log;
    AdsWorld unset;
    unset.manager->mediationSettings = nullptr;
    unset.Start();
    EXPECT_EQ(unset.complided, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "mediationSettings is not set"), 1);
    unset.manager->ShowRevardedVideo(unset.Handler(0));
    unset.Run(1.0f);
    EXPECT_TRUE(unset.outcomes.empty()) << "not listening, so nothing is reported";

    AdsWorld keyless;
    keyless.settings->androidAppKey.clear();
    keyless.Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "application key is empty"), 1);
    keyless.manager->ShowRevardedVideo(keyless.Handler(0));
    keyless.Run(0.1f);
    EXPECT_EQ(keyless.outcomes, (std::vector<std::pair<int, AdCompliteType>>{{0, AdCompliteType::Error}}));

    AdsWorld keyed;
    keyed.Start();
    keyed.Run(0.3f);
    keyed.manager->ShowRevardedVideo(keyed.Handler(0));
    keyed.Run(2.0f);
    EXPECT_FALSE(log.Contains(kKey));
}

}  // namespace
}  // namespace Plenko::Ads
