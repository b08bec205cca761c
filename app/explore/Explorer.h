#pragma once
// A restless player: it steers well or badly or into the obstacles, lifts the finger now and
// then, taps in the battle fast or hardly at all, and between runs presses whatever it sees that
// can be pressed, more often what leads deeper in (store tabs, cells, unlock, videos, switches,
// the skin room) and, once it has stayed a while, what leads out. It also tells the local advert
// service, now and then, how the videos end: watched, closed early, failed or none available.
#include <cstdint>
#include <string>

#include "app/autoplay/Finger.h"
#include "app/autoplay/ObstacleWatch.h"
#include "app/autoplay/RoadPilot.h"
#include "app/autoplay/ScreenView.h"
#include "app/explore/PressTargets.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace Duvevidi::Runner {
class IArenaManager;
class IRunnerManager;
}  // namespace Duvevidi::Runner

namespace app::explore {

class WatchedRun;

class Explorer {
public:
    Explorer(WatchedRun& run, float frameTime, std::uint64_t seed);

    // Looks at the last frame and queues the input of the next.
    void BeforeFrame();
    int levelsOpened() const { return levels_; }

private:
    enum class Driving { Well, Wildly, IntoObstacles };

    void OpenedLevel();
    void OnRoad(const Duvevidi::Runner::IRunnerManager& runner, float elapsed);
    void SteerTowards(float targetX, float runnerX, float roadHalf);
    void InBattle();
    void AtScreen(const autoplay::ScreenView& view);
    double Weight(const PressTarget& target, bool leaving) const;
    void MaybeChooseAdvert();
    double Now() const;

    WatchedRun& run_;
    engine::RandomGenerator random_;
    autoplay::PersonNoise person_;  // the expert's: no slips
    autoplay::Finger finger_;
    autoplay::RoadPilot pilot_;
    autoplay::ObstacleWatch watch_;
    engine::Ref<Duvevidi::Runner::IArenaManager> arena_;
    Driving driving_ = Driving::Well;
    int levels_ = 0;
    double lastLook_ = 0;
    double nextPress_ = 0;     // when the next press on a screen may come
    double nextAdvert_ = 0;    // when the advert outcome is chosen again
    double liftedUntil_ = -1;  // the finger is off the road until then
    double nextTarget_ = 0;    // when a wild steer picks a new place
    float targetX_ = 0;
    double nextPunch_ = 0;
    std::string top_;
    double topSince_ = 0;
    double stayFor_ = 0;  // how long it stays on the top screen before it looks for the way out
};

}  // namespace app::explore
