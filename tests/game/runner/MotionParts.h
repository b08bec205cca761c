#pragma once
// Obstacle motions built by hand for the motion tests.
#include "engine/scene/Scene.h"
#include "game/runner/motions/StompAnimation.h"

namespace Duvevidi::Runner::testing {

inline engine::Transform* Node(engine::Scene& scene, const char* name, engine::Vec3 at, engine::Vec3 euler = {0, 0, 0}) {
    auto* t = scene.CreateGameObject(name)->transform();
    t->SetPositionAndRotation(at, engine::math::Euler(euler));
    return t;
}

// A stomper 3 units tall: it rises in 2 s, falls in 2/3 s, rests 0.4 s at the top and 0.6 s at
// the bottom.
inline StompAnimation* MakeStomp(engine::Scene& scene) {
    auto* stomp = scene.CreateGameObject("Stomper")->AddComponent<StompAnimation>();
    stomp->stomp = Node(scene, "Weight", {0, 3, 0});
    stomp->up = Node(scene, "Up", {0, 3, 0});
    stomp->down = Node(scene, "Down", {0, 0, 0});
    stomp->moveSpeed = 0.5f;
    stomp->stopTime1 = 0.4f;
    stomp->stopTime2 = 0.6f;
    return stomp;
}

}  // namespace Duvevidi::Runner::testing
