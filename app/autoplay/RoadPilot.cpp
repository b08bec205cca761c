#include "app/autoplay/RoadPilot.h"

#include "engine/scene/Input.h"
#include "game/core/contracts/IRunnerManager.h"

namespace app::autoplay {
namespace {

constexpr int kFramesPerDecision = 2;
constexpr float kFingerHeight = 0.3f;  // share of the screen height where the finger rests

}  // namespace

RoadPilot::RoadPilot(Finger& finger, float frameTime)
    : finger_(finger), frameTime_(frameTime), watch_(frameTime),
      // A drag over a quarter of the screen carries the runner from the middle to an edge.
      planner_(frameTime, 4 * kDragSpeed) {}

void RoadPilot::Drive(const Duvevidi::Runner::IRunnerManager& runner) {
    const RoadView view = LookAtRoad(runner);
    if (!view.onRoad) {
        finger_.Lift();
        return;
    }
    if (frame_++ % kFramesPerDecision == 0) {
        steering_ = planner_.Decide(view, watch_, waited_);
    }
    waited_ = steering_.hold ? 0 : waited_ + frameTime_;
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
