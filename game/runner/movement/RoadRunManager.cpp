#include "game/runner/movement/RoadRunManager.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "game/runner/arena/IArenaManager.h"

namespace Duvevidi::Runner {

void RoadRunManager::Reflect(engine::Reflector& r) {
    IRunManager::Reflect(r);
    r.Field("capsule", capsule);
    r.Field("body", body);
    r.Field("runnerConfig", runnerConfig);
}

void RoadRunManager::Awake() {
    // LateUpdate simulates by hand; automatic steps on top would advance the physics twice.
    engine::Physics::autoSimulation(false);
    // Move sets the body's position directly, so forces must not move it as well.
    if (body) body->isKinematic(true);
    inRun = false;
}

void RoadRunManager::StartRun(IArenaManager* arenaManager) {
    speedDirectionForward = 1;
    inRun = true;
    // Leaves room for the capsule at the edge: a road 6 wide and a radius of 0.5 give 3 − 0.5 =
    // 2.5 to either side.
    roadDeltaX = arenaManager->GetRoadSize().x * 0.5f - GetRadius();
    deltaXNormilized = 0;
    oldDeltaXNormilized = 0;
    startPosition = positionZ = transform()->position();
    // The first frame's velocity is measured from here, not from wherever the runner last was.
    position = startPosition;
}

void RoadRunManager::LateUpdate() {
    if (!inRun) return;
    const float dt = engine::Time::deltaTime();
    Steer(dt);
    if (Moves())
        Move(dt);
    else
        engine::Physics::Simulate(dt);
    AfterStep();
}

void RoadRunManager::Steer(float dt) {
    const float x = engine::Input::pointerPosition().x;
    if (engine::Input::GetPointerDown()) {
        mousePositionX = x;
    } else if (speedDirectionRight < 0.01f && engine::Input::GetPointer()) {
        // A drag over a quarter of the UI column's width takes the runner from the middle to an
        // edge: the whole screen's width on a phone, the portrait column's in a landscape window.
        deltaXNormilized += (x - mousePositionX) * 4 / engine::Input::columnWidth();
        mousePositionX = x;
        deltaXNormilized = std::clamp(deltaXNormilized, -1.0f, 1.0f);
        if (std::fabs(oldDeltaXNormilized - deltaXNormilized) > 0.05f) {
            turn = std::clamp((deltaXNormilized - oldDeltaXNormilized) / dt, -1.0f, 1.0f);
            oldDeltaXNormilized = deltaXNormilized;
        }
    } else if (speedDirectionRight > 0) {
        deltaXNormilized = std::clamp(speedDirectionRight * 0.3f + oldDeltaXNormilized, -1.0f, 1.0f);
    }
}

void RoadRunManager::Move(float dt) {
    // Eases turn back to 0, by a fifth per frame at dt 0.02; the limit of 1 keeps a long frame
    // from overshooting.
    turn += (0 - turn) * std::min(1.0f, dt * 10);
    positionZ += engine::math::kForward * speedDirectionForward * runnerConfig->GetRunSpeed() * dt;
    const engine::Vec3 next = positionZ + engine::math::kRight * (roadDeltaX * deltaXNormilized);
    // A frame without time (the game paused) has no velocity to speak of.
    if (dt > 0) velocity = (next - position) / dt;
    position = next;
    body->position(next);
    // Simulated after the body is placed, so contacts are found at the new position before
    // OnRunning is raised.
    engine::Physics::Simulate(dt);
    OnRunning.Invoke(this);
}

}  // namespace Duvevidi::Runner
