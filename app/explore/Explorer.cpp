/*
 * Plays the game like a restless person, one look per frame. BeforeFrame reads the scene as the
 * last frame left it, notices a new level, and hands over to the road, the battle or the screen
 * presses, which queue input through the shared finger. The way of driving is drawn once a level
 * and holds for both its road and its battle. Waiting times are points in game time taken from
 * Now(), and choices made here come from one seeded random stream, so adding or moving a draw
 * changes what a given seed plays.
 */
#include "app/explore/Explorer.h"

#include <array>
#include <string_view>

#include "app/autoplay/RoadView.h"
#include "app/explore/WatchedRun.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/runner/arena/IArenaManager.h"

namespace app::explore {
namespace {

// Its own stream, apart from the game's and the bot's.
constexpr std::uint64_t kExplorerStream = 0xbb67ae8584caa73bULL;
constexpr float kFingerHeight = 0.3f;  // share of the screen height where it steers

// One named thing and its share in the draw; `leads_out` marks those whose weight is replaced by
// kLeavingPull once the explorer wants to leave the screen.
struct Pull {
    std::string_view name;
    double weight;
    bool leads_out;
};

// How much each thing on the screen draws it; whatever is not named draws it 1.5 (store cells).
constexpr std::array<Pull, 15> kPulls = {{
    {"Tap Area", 3, true},        {"Shop Button", 2, false},    {"Settings Button", 1.5, false},
    {"Skins Button", 1.5, false}, {"Color Button", 1, false},    {"Privacy Button", 0.5, false},
    {"Items Tab", 1.5, false},    {"Colors Tab", 1.5, false},    {"Unlock Button", 2, false},
    {"Video Button", 2, false},   {"Switch", 1, false},          {"Next Button", 1.5, true},
    {"Continue Button", 1.5, true}, {"Back Button", 1, true},    {"Close Button", 1, true},
}};
constexpr double kLeavingPull = 25;  // what leads out, once it has stayed long enough

}  // namespace

// pilot_ and watch_ are given finger_ and person_, so those must be declared ahead of them in the
// header: members are built in the order of declaration, not of this list.
Explorer::Explorer(WatchedRun& run, float frameTime, std::uint64_t seed)
    : run_(run),
      random_(seed, kExplorerStream),
      person_(autoplay::LimitsOf(autoplay::Skill::Expert), seed),
      finger_(run.scene().input(), frameTime),
      pilot_(finger_, frameTime, person_),
      watch_(frameTime, person_) {}

double Explorer::Now() const { return run_.scene().time().timeExact; }

void Explorer::BeforeFrame() {
    // Game time since the last look, which turns rates per second into chances per frame.
    const auto elapsed = static_cast<float>(Now() - lastLook_);
    lastLook_ = Now();
    MaybeChooseAdvert();
    auto* game = run_.scene().FindObjectOfType<Duvevidi::GameManager>();
    auto* runner = game && game->container ? game->container->runnerManager.get() : nullptr;
    // Another arena object means another level. It is looked for ahead of the choice of input
    // below, so the new way of driving already holds in this frame.
    if (runner && runner->arenaManager && runner->arenaManager.get() != arena_.get()) {
        arena_ = runner->arenaManager;
        OpenedLevel();
    }
    // Both watch in each frame that has an arena, also while the finger is lifted or the pilot is
    // not the one steering, so they do not miss what passed meanwhile.
    if (runner && runner->arenaManager) {
        pilot_.Watch(run_.scene());
        watch_.Observe(run_.scene());
    }
    const std::string top = run_.invariants().screens().Top();
    // A new top screen restarts the stay, with a patience of 3 to 25 seconds drawn for it.
    if (top != top_) {
        top_ = top;
        topSince_ = Now();
        stayFor_ = random_.Range(3.0f, 25.0f);
    }
    const autoplay::ScreenView view = autoplay::LookAtScreen(run_.scene());
    // A road without a runner manager cannot be steered and falls through to AtScreen.
    if (view.screen == autoplay::Screen::Road && runner) return OnRoad(*runner, elapsed);
    if (view.screen == autoplay::Screen::Battle) return InBattle();
    AtScreen(view);
}

// Forgets what was seen of the old level and draws the driving: 40% well, 30% wildly, 30% into
// obstacles. A roll of 0.55 drives wildly.
void Explorer::OpenedLevel() {
    ++levels_;
    pilot_.NewLevel();
    watch_.Clear();
    const float roll = random_.Range(0.0f, 1.0f);
    driving_ = roll < 0.4f ? Driving::Well : roll < 0.7f ? Driving::Wildly : Driving::IntoObstacles;
}

void Explorer::OnRoad(const Duvevidi::Runner::IRunnerManager& runner, float elapsed) {
    // Now and then the finger comes off the screen for a moment.
    const float liftsPerSecond = driving_ == Driving::Well ? 0.05f : 0.3f;
    // The rate times the elapsed time makes lifts as frequent at any frame rate: 0.3 a second at
    // 60 frames a second is a chance of 0.005 a frame. A lift lasts 0.1 to 1.2 seconds.
    if (liftedUntil_ < Now() && random_.Range(0.0f, 1.0f) < liftsPerSecond * elapsed) liftedUntil_ = Now() + random_.Range(0.1f, 1.2f);
    if (liftedUntil_ >= Now()) {
        finger_.Lift();
        return;
    }
    if (driving_ == Driving::Well) return pilot_.Drive(runner, elapsed, Now());
    const autoplay::RoadView road = autoplay::LookAtRoad(runner, false);
    if (!road.onRoad) return finger_.Lift();
    const float width = static_cast<float>(run_.scene().input().screenWidth());
    const float height = static_cast<float>(run_.scene().input().screenHeight());
    // A finger that is up is only put down in this frame; dragging starts with a later one.
    if (!finger_.down()) return finger_.Press({width * random_.Range(0.3f, 0.7f), kFingerHeight * height});
    float xMin = 0, xMax = 0, zStart = 0;
    // Aims at the middle of the next obstacle's sweep. With none ahead it wanders like the wild
    // driver, keeping each place for 0.3 to 1.5 seconds.
    if (driving_ == Driving::IntoObstacles && watch_.NextSweep(road.runner.foot.z, xMin, xMax, zStart)) {
        targetX_ = (xMin + xMax) / 2;
    } else if (Now() >= nextTarget_) {
        targetX_ = road.roadCentreX + random_.Range(-road.roadHalf, road.roadHalf);
        nextTarget_ = Now() + random_.Range(0.3f, 1.5f);
    }
    SteerTowards(targetX_, road.runner.foot.x, road.roadHalf);
}

// A drag over a quarter of the screen carries the runner from the middle of the road to an edge.
void Explorer::SteerTowards(float targetX, float runnerX, float roadHalf) {
    const float width = static_cast<float>(run_.scene().input().screenWidth());
    // The drag follows the distance still to go: one unit away on a road of half width 2 and a
    // screen 1000 wide gives 1 / 2 * 1000 / 4 = 125. The check keeps a road without width from
    // dividing by zero.
    if (roadHalf > 0) finger_.DragBy((targetX - runnerX) / roadHalf * width / 4);
}

// Fast when it plays well, unevenly when wildly, and not at all when it means to lose.
void Explorer::InBattle() {
    // Lifted on every battle frame, which also releases a finger still held from the road.
    finger_.Lift();
    if (Now() < nextPunch_ || driving_ == Driving::IntoObstacles) return;
    const float width = static_cast<float>(run_.scene().input().screenWidth());
    const float height = static_cast<float>(run_.scene().input().screenHeight());
    finger_.Tap({width * random_.Range(0.2f, 0.8f), height * random_.Range(0.2f, 0.5f)});
    nextPunch_ = Now() + (driving_ == Driving::Wildly ? random_.Range(0.1f, 1.0f) : random_.Range(0.05f, 0.3f));
}

// With a Back Button (1) and three store cells (1.5 each) the way out has 1 of 5.5, about 18%;
// once leaving it has 25 of 29.5, about 85%.
double Explorer::Weight(const PressTarget& target, bool leaving) const {
    for (const Pull& pull : kPulls)
        if (pull.name == target.name) return leaving && pull.leads_out ? kLeavingPull : pull.weight;
    return 1.5;
}

void Explorer::AtScreen(const autoplay::ScreenView& view) {
    if (Now() < nextPress_) {
        // A finger that started a run stays down; anything else was a tap.
        if (view.screen != autoplay::Screen::Start) finger_.Lift();
        return;
    }
    finger_.Lift();
    // Set before anything is chosen, so a look that ends without a press also waits 0.4 to 1.5
    // seconds.
    nextPress_ = Now() + random_.Range(0.4f, 1.5f);
    // A video is mostly watched; now and then it is tapped or closed.
    if (view.screen == autoplay::Screen::Video && random_.Range(0.0f, 1.0f) > 0.1f) return;
    // In the other 30% the tutorial is treated like an ordinary screen and whatever can be pressed
    // may be.
    if (view.screen == autoplay::Screen::Tutorial && random_.Range(0.0f, 1.0f) < 0.7f) return finger_.Tap(view.target);
    const std::vector<PressTarget> targets = PressTargets(run_.scene());
    const bool leaving = Now() - topSince_ > stayFor_;
    double total = 0;
    for (const PressTarget& t : targets) total += Weight(t, leaving);
    if (total <= 0) return;
    // A weighted draw: each weight is taken off until nothing is left. With weights 3, 2 and 1.5 a
    // pick of 4 leaves 1, then -1, and so falls on the second.
    double pick = random_.Range(0.0f, 1.0f) * total;
    for (const PressTarget& t : targets) {
        pick -= Weight(t, leaving);
        if (pick > 0) continue;
        // Held rather than tapped, because the runner moves only while the finger is down.
        if (t.name == "Tap Area") finger_.Press(t.middle);
        else finger_.Tap(t.middle);
        return;
    }
}

// Draws anew every 8 to 25 seconds of game time how videos end: 40% watched, 20% closed, 20%
// failed, 20% unavailable. The first call draws at once, as nextAdvert_ starts at 0.
void Explorer::MaybeChooseAdvert() {
    if (Now() < nextAdvert_) return;
    nextAdvert_ = Now() + random_.Range(8.0f, 25.0f);
    const float roll = random_.Range(0.0f, 1.0f);
    run_.ChooseAdvert(roll < 0.4f ? AdvertOutcome::Watched
                      : roll < 0.6f ? AdvertOutcome::Closed
                      : roll < 0.8f ? AdvertOutcome::Failed
                                    : AdvertOutcome::Unavailable);
}

}  // namespace app::explore
