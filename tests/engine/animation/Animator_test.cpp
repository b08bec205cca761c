#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

constexpr float kDt = 0.125f;  // exact in binary, so clip ends fall on frames

// A fighter: idle until "start", runs, punches on "attack" and returns to running when the punch
// clip ends; "die" from any state blends into a die clip that leaves for "Dead" at its end;
// "last_attack" plays a punch whose curve drives "last_attack_value" from 0 to 1.
void WriteFighter(testing_support::TempAssets& assets) {
    assets.Write("Anim/Run", R"({"type": "AnimationClip", "length": 0.5, "loop": true})");
    assets.Write("Anim/Punch", R"({"type": "AnimationClip", "length": 0.25})");
    assets.Write("Anim/Die", R"({"type": "AnimationClip", "length": 0.5})");
    assets.Write("Anim/LastPunch", R"({"type": "AnimationClip", "length": 1,
      "parameters": [{"parameter": "last_attack_value", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");
    assets.Write("Anim/Fighter", R"({"type": "AnimatorController",
      "parameters": [{"name": "start", "type": "Trigger"}, {"name": "attack", "type": "Trigger"},
                     {"name": "die", "type": "Trigger"}, {"name": "last_attack", "type": "Trigger"},
                     {"name": "last_attack_value", "type": "Float"},
                     {"name": "prep", "type": "Bool", "defaultBool": true},
                     {"name": "combo", "type": "Int", "defaultInt": 2}],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "states": [
          {"name": "Run", "clip": {"asset": "Anim/Run"},
           "transitions": [{"to": "Punch", "conditions": [{"parameter": "attack"}]},
                           {"to": "LastPunch", "conditions": [{"parameter": "last_attack"}]}]},
          {"name": "Idle", "transitions": [{"to": "Run", "conditions": [{"parameter": "start"}]}]},
          {"name": "Punch", "clip": {"asset": "Anim/Punch"},
           "transitions": [{"to": "Run", "hasExitTime": true, "exitTime": 1}]},
          {"name": "LastPunch", "clip": {"asset": "Anim/LastPunch"}},
          {"name": "Die", "clip": {"asset": "Anim/Die"},
           "transitions": [{"to": "Dead", "hasExitTime": true, "exitTime": 1}]},
          {"name": "Dead"}],
        "anyState": [{"to": "Die", "duration": 0.25, "conditions": [{"parameter": "die"}]}]}]})");
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFighter(assets);
        animator = scene.CreateGameObject("fighter")->AddComponent<Animator>();
        animator->controller = Resources::Load<AnimatorController>("Anim/Fighter");
        ASSERT_TRUE(animator->controller);
    }

    testing_support::TempAssets assets;
    Scene scene;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersExitTimesAndAnyState) {
    struct Row {
        const char* trigger;
        int frames;
        const char* state;  // after those frames
        bool inTransition;
    };
    const Row rows[] = {
        {"", 1, "Idle", false},
        {"attack", 1, "Idle", false},  // nothing here tests it: it stays set
        {"start", 1, "Run", false},
        {"", 1, "Punch", false},       // the waiting trigger is consumed now...
        {"", 1, "Punch", false},
        {"", 1, "Run", false},         // ...the 0.25 s punch ends on its exit time...
        {"", 4, "Run", false},         // ...and is not played again
        {"die", 1, "Run", true},       // a 0.25 s blend: the state changes when it ends
        {"", 1, "Run", true},
        {"", 1, "Die", false},
        {"", 1, "Die", false},
        {"", 1, "Dead", false},        // left at the end of the 0.5 s die clip
        {"", 3, "Dead", false},
    };
    int line = 0;
    for (const Row& row : rows) {
        ++line;
        if (*row.trigger) animator->SetTrigger(row.trigger);
        for (int i = 0; i < row.frames; ++i) scene.Step(kDt);
        EXPECT_EQ(animator->GetCurrentStateName(0), row.state) << "row " << line;
        EXPECT_EQ(animator->IsInTransition(0), row.inTransition) << "row " << line;
    }
    EXPECT_TRUE(animator->IsInState(0, "Dead"));
}

TEST_F(AnimatorTest, ParametersKeepDefaultsAndValues) {
    EXPECT_TRUE(animator->GetBool("prep"));
    EXPECT_EQ(animator->GetInteger("combo"), 2);
    animator->SetBool("prep", false);
    animator->SetInteger("combo", 5);
    animator->SetFloat("last_attack_value", 0.25f);
    EXPECT_FALSE(animator->GetBool("prep"));
    EXPECT_EQ(animator->GetInteger("combo"), 5);
    EXPECT_FLOAT_EQ(animator->GetFloat("last_attack_value"), 0.25f);

    LogCapture log;
    animator->SetFloat("prep", 1);  // a bool, not a float
    animator->SetTrigger("jump");
    animator->SetTrigger("jump");
    EXPECT_EQ(log.Count(LogLevel::Warning, "'prep'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'jump'"), 1) << "warned once per name";
    EXPECT_FALSE(animator->GetBool("prep"));
}

TEST_F(AnimatorTest, DieStateIsLeftAtTheEndOfItsClipAsARoutineSeesIt) {
    animator->SetTrigger("start");
    scene.Step(kDt);
    std::vector<std::string> seen;  // the state a routine finds at each of its checks
    int diedAtFrame = -1;
    auto& host = scene.RoutineHost();
    host.StartRoutine([](Animator* a, std::vector<std::string>& seen, int& died, Scene& scene) -> Routine {
        while (!a->IsInState(0, "Die")) {
            seen.push_back(a->GetCurrentStateName(0));
            co_await WaitForNextFrame();
        }
        while (a->IsInState(0, "Die")) {
            seen.push_back("Die");
            co_await WaitForNextFrame();
        }
        co_await WaitForEndOfFrame();
        died = static_cast<int>(scene.time().frameCount);
    }(animator, seen, diedAtFrame, scene));
    animator->SetTrigger("die");
    int leftAtFrame = -1;
    for (int i = 0; i < 10 && diedAtFrame < 0; ++i) {
        scene.Step(kDt);
        if (leftAtFrame < 0 && animator->IsInState(0, "Dead")) leftAtFrame = static_cast<int>(scene.time().frameCount);
    }
    ASSERT_GT(leftAtFrame, 0);
    EXPECT_EQ(diedAtFrame, leftAtFrame + 1) << "seen by the first check after the state was left";
    // The check made at once, three frames until the blend ends, then the rest of the 0.5 s clip.
    EXPECT_EQ(seen, (std::vector<std::string>{"Run", "Run", "Run", "Run", "Die", "Die"}));
}

TEST_F(AnimatorTest, CurveDrivenFloatRisesFrameByFramePastHalf) {
    animator->SetTrigger("start");
    scene.Step(kDt);
    animator->SetTrigger("last_attack");
    std::vector<float> seen;  // at the end of each frame, until it passes 0.5
    scene.RoutineHost().StartRoutine([](Animator* a, std::vector<float>& seen) -> Routine {
        do {
            co_await WaitForEndOfFrame();
            seen.push_back(a->GetFloat("last_attack_value"));
        } while (seen.back() < 0.5f);
    }(animator, seen));
    for (int i = 0; i < 8; ++i) scene.Step(kDt);
    // Set in the advance that enters the punch, then a frame's worth higher each frame.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.125f, 0.25f, 0.375f, 0.5f}));
    EXPECT_TRUE(animator->IsInState(0, "LastPunch"));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    animator->enabled(false);
    animator->SetTrigger("start");
    scene.Step(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    animator->enabled(true);
    scene.Step(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Run") << "the trigger waited";
}

TEST(AnimatorController, BadNamesAreReportedAndTheirTransitionsNeverFire) {
    testing_support::TempAssets assets;
    assets.Write("Anim/Broken", R"({"type": "AnimatorController",
      "parameters": [{"name": "go", "type": "Trigger"}, {"name": "speed", "type": "Float"}],
      "layers": [{"states": [
        {"name": "A", "transitions": [{"to": "Nowhere", "conditions": [{"parameter": "go"}]},
                                      {"to": "B", "conditions": [{"parameter": "missing"}]},
                                      {"to": "B", "conditions": [{"parameter": "speed", "mode": "If"}]}]},
        {"name": "B"}]}]})");
    LogCapture log;
    auto* controller = Resources::Load<AnimatorController>("Anim/Broken");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Contains("'Anim/Broken': layers[0].states[0].transitions[0].to: no state 'Nowhere'"));
    EXPECT_TRUE(log.Contains("transitions[1].conditions[0].parameter: no parameter 'missing'"));
    EXPECT_TRUE(log.Contains("transitions[2].conditions[0].mode: \"If\" does not fit the Float parameter 'speed'"));

    Scene scene;
    auto* animator = scene.CreateGameObject("a")->AddComponent<Animator>();
    animator->controller = controller;
    animator->SetTrigger("go");
    animator->SetFloat("speed", 3);
    for (int i = 0; i < 3; ++i) scene.Step(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(0), "A");
}

}  // namespace
}  // namespace engine
