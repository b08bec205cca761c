#include "app/autoplay/RoadPilot.h"

#include "engine/scene/Input.h"
#include "game/core/contracts/IRunnerManager.h"

namespace app::autoplay {
namespace {

constexpr int kFramesPerDecision = 3;
constexpr float kHeadway = 2.0f;       // metres
constexpr float kFingerHeight = 0.3f;  // share of the screen height where the finger rests

}  // namespace

RoadPilot::RoadPilot(Finger& finger, float frameTime)
    : finger_(finger), frameTime_(frameTime), watch_(frameTime),
      // A drag over a quarter of the screen carries the runner from the middle to an edge.
      planner_(frameTime, 4 * kDragSpeed) {}

void RoadPilot::Drive(const Duvevidi::Runner::IRunnerManager& runner) {
    const bool decide = frame_++ % kFramesPerDecision == 0;
    const RoadView view = LookAtRoad(runner, decide);
    if (!view.onRoad) {
        finger_.Lift();
        return;
    }
    if (decide) steering_ = planner_.Decide(view, watch_, waited_);
    // Creeping a step at a time is still waiting: only real headway counts.
    if (view.runner.foot.z > headwayZ_ + kHeadway) {
        headwayZ_ = view.runner.foot.z;
        waited_ = 0;
    } else {
        waited_ += frameTime_;
    }
    Steer(view);
}

void RoadPilot::Steer(const RoadView& view) {
    if (!steering_.hold) {
        finger_.Lift();
        return;
    }
    const float width = static_cast<float>(engine::Input::screenWidth());
    if (!finger_.down()) {
        finger_.Press({width / 2, kFingerHeight * static_cast<float>(engine::Input::screenHeight())});
        return;
    }
    const float pixels = (steering_.targetX - view.runner.foot.x) / view.roadHalf * width / 4;
    finger_.DragBy(pixels);
}

}  // namespace app::autoplay
