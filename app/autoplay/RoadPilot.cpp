#include "app/autoplay/RoadPilot.h"

#include <cmath>

#include "engine/scene/Input.h"
#include "game/core/contracts/IRunnerManager.h"

namespace app::autoplay {
namespace {

constexpr int kSamplesPerDecision = 3;
// Float sums of frame times fall a hair short of a whole number of samples.
constexpr float kTimeTolerance = 1e-4f;
constexpr float kHeadway = 2.0f;       // metres
constexpr float kFingerHeight = 0.3f;  // share of the screen height where the finger rests
constexpr float kNewAim = 0.05f;       // metres: a plan's aim that moves less is the same aim

}  // namespace

RoadPilot::RoadPilot(Finger& finger, float sampleTime, PersonNoise& person)
    : finger_(finger), person_(person), decideEvery_(kSamplesPerDecision * sampleTime),
      watch_(sampleTime, person),
      // A drag over a quarter of the screen carries the runner from the middle to an edge.
      planner_(sampleTime, 4 * kDragSpeed) {}

void RoadPilot::Drive(const Duvevidi::Runner::IRunnerManager& runner, float elapsed, double now) {
    sinceDecision_ += elapsed;
    const bool decide = sinceDecision_ >= decideEvery_ - kTimeTolerance;
    if (decide) sinceDecision_ = 0;
    const RoadView view = LookAtRoad(runner, decide);
    if (!view.onRoad) {
        finger_.Lift();
        return;
    }
    // A lapse of attention keeps the hand doing what it did: a late or a missed reaction.
    if (decide && !person_.Lapsed(now, decideEvery_)) Aim(view, planner_.Decide(view, watch_, waited_), now);
    // Creeping a step at a time is still waiting: only real headway counts.
    if (view.runner.foot.z > headwayZ_ + kHeadway) {
        headwayZ_ = view.runner.foot.z;
        waited_ = 0;
    } else {
        waited_ += elapsed;
    }
    Steer(view, now);
}

void RoadPilot::Aim(const RoadView& view, const Steering& next, double now) {
    if (std::fabs(next.targetX - steering_.targetX) > kNewAim) {
        const float roadWidth = 2 * view.roadHalf;
        aimError_ = person_.AimError(roadWidth);
        person_.StartOvershoot(view.runner.foot.x, next.targetX, roadWidth, now);
    }
    steering_ = next;
}

void RoadPilot::Steer(const RoadView& view, double now) {
    if (!steering_.hold) {
        finger_.Lift();
        return;
    }
    const float width = static_cast<float>(engine::Input::screenWidth());
    if (!finger_.down()) {
        finger_.Press({width / 2, kFingerHeight * static_cast<float>(engine::Input::screenHeight())});
        return;
    }
    const float aim = steering_.targetX + aimError_ + person_.Overshoot(now);
    const float pixels = (aim - view.runner.foot.x) / view.roadHalf * engine::Input::columnWidth() / 4;
    finger_.DragBy(pixels);
}

}  // namespace app::autoplay
