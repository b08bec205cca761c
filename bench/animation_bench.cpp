// The animators of a running crowd on their own: N of the game's friends advanced as the
// animation system does each frame, without physics. In step (a cluster that joined together)
// they share the clip's values of the moment; out of step (each at its own speed) none can.
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kIntoTheRun = 30;  // frames: past the blend from standing into running

void BM_CrowdAnimation(benchmark::State& state) {
    engine::Scene scene;
    auto* original = engine::Resources::Load<engine::GameObject>("Friends/Buddy");
    if (!original) {
        state.SkipWithError("Friends/Buddy did not load");
        return;
    }
    const int crowd = static_cast<int>(state.range(0));
    const bool inStep = state.range(1) == 1;
    for (int i = 0; i < crowd; ++i) {
        auto* animator = engine::Instantiate(original)->GetComponentInChildren<engine::Animator>();
        if (!animator) {
            state.SkipWithError("Friends/Buddy has no animator");
            return;
        }
        animator->SetTrigger("start");
        if (!inStep) animator->speed = 1.0f + 0.001f * static_cast<float>(i);
    }
    auto& animation = scene.GetSubsystem<engine::AnimationSystem>();
    for (int i = 0; i < kIntoTheRun; ++i) animation.Advance(kFrame);
    for (auto _ : state) animation.Advance(kFrame);
    state.SetItemsProcessed(state.iterations() * crowd);
}
BENCHMARK(BM_CrowdAnimation)->ArgNames({"friends", "inStep"})->Args({100, 1})->Args({500, 1})->Args({500, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
