/*
 * Drives a SimplePlayerAnimationManager against a small animator controller written for these
 * tests and watches triggers, speed and callbacks. The driver sets triggers on the animator, and a
 * scene step lets the controller change state. For the last punch the clip itself moves the float
 * last_attack_value, which the driver reports step by step until it completes at one half.
 * Callbacks and state names are the only things compared, so no model or shipped clip is needed.
 */
#include "game/player/SimplePlayerAnimationManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace Duvevidi::Player {
namespace {

// Exact in binary, so eight steps are exactly one second and the step counts below have no
// rounding in them.
constexpr float kDt = 0.125f;

// Two punches, and two last punches: one whose value climbs steadily past 0.5, one whose value
// jumps from 0 straight to 0.9.
void WriteFighter(testing_support::TempAssets& assets) {
    assets.Write("Anim/Steady", R"({"type": "AnimationClip", "length": 1,
      "parameters": [{"parameter": "last_attack_value", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");
    // The value leaves 0 at 0.3 s and is 0.9 by 0.31 s. That gap is far narrower than a step of
    // 0.125 s, so stepping can pass over it without sampling a value near 0.5.
    assets.Write("Anim/Jump", R"({"type": "AnimationClip", "length": 1,
      "parameters": [{"parameter": "last_attack_value", "curve": [[0, 0, 0, 0], [0.3, 0, 0, 0], [0.31, 0.9, 0, 0]]}]})");
    // Steady and Jump share the last_attack trigger, and the bool jumpy decides between them, so
    // just one matches. The punches may re-enter themselves because the same digit can come up
    // twice in a row.
    assets.Write("Anim/Fighter", R"({"type": "AnimatorController",
      "parameters": [{"name": "start", "type": "Trigger"}, {"name": "idle", "type": "Trigger"},
                     {"name": "attack1", "type": "Trigger"}, {"name": "attack2", "type": "Trigger"},
                     {"name": "last_attack", "type": "Trigger"}, {"name": "jumpy", "type": "Bool"},
                     {"name": "last_attack_value", "type": "Float"}],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "Run"}, {"name": "Fight"}, {"name": "Punch1"}, {"name": "Punch2"},
                   {"name": "Steady", "clip": {"asset": "Anim/Steady"}}, {"name": "Jump", "clip": {"asset": "Anim/Jump"}}],
        "anyState": [
          {"to": "Run", "conditions": [{"parameter": "start"}]},
          {"to": "Fight", "conditions": [{"parameter": "idle"}]},
          {"to": "Punch1", "canTransitionToSelf": true, "conditions": [{"parameter": "attack1"}]},
          {"to": "Punch2", "canTransitionToSelf": true, "conditions": [{"parameter": "attack2"}]},
          {"to": "Steady", "conditions": [{"parameter": "last_attack"}, {"parameter": "jumpy", "mode": "IfNot"}]},
          {"to": "Jump", "conditions": [{"parameter": "last_attack"}, {"parameter": "jumpy"}]}]}]})");
}

class SimplePlayerAnimationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files must exist before the controller is loaded from them on the lines below.
        WriteFighter(assets);
        animator = scene.CreateGameObject("skin")->AddComponent<engine::Animator>();
        animator->controller = engine::Resources::Load<engine::AnimatorController>("Anim/Fighter");
        ASSERT_TRUE(animator->controller);
        driver = scene.CreateGameObject("runner")->AddComponent<SimplePlayerAnimationManager>();
        driver->Init(animator);
        scene.Step(kDt);
    }

    std::string State() { return animator->GetCurrentStateName(0); }

    // What the callbacks of one last punch reported. They hold a reference to it, so it has to
    // outlive the punch, even one that is cut short.
    struct LastPunch {
        std::vector<float> updates;
        int completions = 0;
        bool updateAfterCompletion = false;
    };
    // Plays the last punch until it completes or `frames` have passed.
    void PlayLastPunch(LastPunch& seen, int frames = 20) {
        driver->Attack(
            true,
            [&seen](float v) {
                // Catches a wrong order within a step: an update that arrives once completion has
                // been reported.
                if (seen.completions) seen.updateAfterCompletion = true;
                seen.updates.push_back(v);
            },
            [&seen] { ++seen.completions; });
        // The frame limit, 2.5 s by default, turns a punch that never completes into a failed
        // check instead of an endless loop.
        for (int i = 0; i < frames && !seen.completions; ++i) scene.Step(kDt);
    }

    // Declared before the scene and so destroyed after it, which keeps the files in place while
    // scene objects exist.
    testing_support::TempAssets assets;
    engine::Scene scene;
    engine::Animator* animator = nullptr;
    SimplePlayerAnimationManager* driver = nullptr;
};

TEST_F(SimplePlayerAnimationManagerTest, TriggersByNameAndSpeed) {
    driver->StartRun();
    scene.Step(kDt);
    EXPECT_EQ(State(), "Run");
    driver->Run(1.5f, 0.3f);
    // The speed changes at once, while a state change shows only after a step. Prepate must put
    // the speed back to 1, or the fight would play at running pace.
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    driver->Prepate();
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    scene.Step(kDt);
    EXPECT_EQ(State(), "Fight");
}

TEST_F(SimplePlayerAnimationManagerTest, APunchThatIsNotTheLastCompletesAtOnceWithEitherDigit) {
    engine::LogCapture log;
    std::set<std::string> punches;
    // If both digits are equally likely, forty attacks all giving the same one has odds of about 2
    // in 2^40.
    for (int i = 0; i < 40; ++i) {
        int completions = 0;
        bool updated = false;
        driver->Attack(false, [&updated](float) { updated = true; }, [&completions] { ++completions; });
        EXPECT_EQ(completions, 1) << "before Attack returns";
        EXPECT_FALSE(updated);
        scene.Step(kDt);
        punches.insert(State());
    }
    EXPECT_EQ(punches, (std::set<std::string>{"Punch1", "Punch2"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "no other trigger name is ever set";
}

TEST_F(SimplePlayerAnimationManagerTest, LastPunchReportsEveryValueBelowHalfThenHalfOnceThenCompletes) {
    for (bool jumpy : {false, true}) {
        SCOPED_TRACE(jumpy ? "value jumps past 0.5" : "value climbs past 0.5");
        animator->SetBool("jumpy", jumpy);
        // Without this the second round would start from a value already at or past 0.5, and the
        // punch could seem finished before its clip had played.
        animator->SetFloat("last_attack_value", 0);  // the value the earlier punch left
        LastPunch seen;
        PlayLastPunch(seen);
        ASSERT_EQ(seen.completions, 1);
        EXPECT_FALSE(seen.updateAfterCompletion);
        ASSERT_GE(seen.updates.size(), 2u);
        // The final report is exactly 0.5 whatever was sampled: when the value jumps from 0 to
        // 0.9, 0.9 itself must not be passed on.
        EXPECT_EQ(seen.updates.back(), 0.5f);
        for (std::size_t i = 0; i + 1 < seen.updates.size(); ++i) EXPECT_LT(seen.updates[i], 0.5f) << "update " << i;
        if (!jumpy) {
            // The steady value rises by about 0.125 a step, so the last report before one half
            // should be near 0.375. The size check above makes this index valid.
            EXPECT_GT(seen.updates[seen.updates.size() - 2], 0.25f) << "the values on the way were reported";
        }
        // Moves the fighter on to Fight, so the second round enters its punch from another state.
        driver->Prepate();
        scene.Step(kDt);
    }
}

TEST_F(SimplePlayerAnimationManagerTest, ANewAttackStopsTheLastPunchWatcher) {
    LastPunch first;
    // Two frames are 0.25 s, so the steady value is still below one half and the punch is under
    // way.
    PlayLastPunch(first, 2);
    ASSERT_EQ(first.completions, 0);
    const std::size_t updatesBefore = first.updates.size();
    int second = 0;
    driver->Attack(false, nullptr, [&second] { ++second; });
    // Twenty frames are 2.5 s, longer than the one-second clip, so a watcher still running would
    // have reported and completed by then.
    for (int i = 0; i < 20; ++i) scene.Step(kDt);
    EXPECT_EQ(first.completions, 0);
    EXPECT_EQ(first.updates.size(), updatesBefore);
    EXPECT_EQ(second, 1);
}

TEST_F(SimplePlayerAnimationManagerTest, HitRunsItsCallbackASecondLater) {
    int runs = 0;
    driver->Hit(3, nullptr, nullptr, [&runs] { ++runs; });
    driver->Hit(3, nullptr, nullptr, [&runs] { runs += 10; });  // replaces the first
    // Seven steps are 0.875 s, just short of the delay, and two more make 1.125 s. A result of 10
    // shows that only the second callback ran; 11 would mean both did.
    for (int i = 0; i < 7; ++i) scene.Step(kDt);
    EXPECT_EQ(runs, 0);
    for (int i = 0; i < 2; ++i) scene.Step(kDt);
    EXPECT_EQ(runs, 10);
}

}  // namespace
}  // namespace Duvevidi::Player
