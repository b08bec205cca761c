/*
 * Runs the counting text and the filling bar of AnimationTextUI one hand-made frame at a time. A
 * test starts WriteValue, steps the scene and compares what the label or bar shows, while a
 * callback sets a flag or counter in the test. Those locals are captured by reference, so the
 * tween has to finish or lose its target before they go out of scope.
 */
#include "game/presentation/AnimationTextUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Plenko {
namespace {

constexpr float kFrame = 0.1f;

class AnimationTextUITest : public ::testing::Test {
protected:
    // A frame has passed, so the frame time is known: a tween started now steps at progress
    // 0, then at 0.1 s, 0.2 s, ... one step at the end of each frame.
    void SetUp() override { scene.Step(kFrame); }

    engine::Text* MakeLabel() { return scene.CreateGameObject("label")->AddComponent<engine::Text>(); }
    engine::Image* MakeBar() { return scene.CreateGameObject("bar")->AddComponent<engine::Image>(); }
    // The label's text after each frame until the tween calls back (or `limit` frames).
    std::vector<std::string> TextsUntilDone(engine::Text& label, const bool& done, int limit = 100) {
        // Starts with the text already on the label, since the first step is taken inside the
        // starting call. The callback changes done while the loop runs; reaching the limit also
        // ends the loop, and done then stays false.
        std::vector<std::string> shown{label.text};
        for (int i = 0; i < limit && !done; ++i) {
            scene.Step(kFrame);
            shown.push_back(label.text);
        }
        return shown;
    }

    engine::Scene scene;
};

TEST_F(AnimationTextUITest, SharedInstanceIsMadeOnFirstUseAndAgainAfterItWasDestroyed) {
    AnimationTextUI* first = AnimationTextUI::GetAnimationTextUI();
    EXPECT_EQ(first->gameObject()->name(), "AnimationTextUI");
    EXPECT_EQ(AnimationTextUI::GetAnimationTextUI(), first);
    scene.Destroy(first->gameObject());
    AnimationTextUI* second = AnimationTextUI::GetAnimationTextUI();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name(), "AnimationTextUI");
}

// 2.05 s keeps every step of 0.1 s clear of whole numbers, so float rounding cannot flip a digit.
TEST_F(AnimationTextUITest, CountsEveryFrameTowardsTheEndAndNeverPastIt) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{0, 10}, Case{10, 0}}) {
        engine::Text* label = MakeLabel();
        bool done = false;
        AnimationTextUI::WriteValue(label, "x", " coins", c.from, c.to, 2.05f, [&] { done = true; });
        EXPECT_EQ(label->text, "x" + std::to_string(c.from) + " coins");  // the first step is taken at once
        const auto shown = TextsUntilDone(*label, done);
        ASSERT_TRUE(done);
        std::vector<std::string> expected;
        // Steps 0 to 20 fall at 0 to 2.0 s, short of 2.05, and the step at 2.1 s shows the end. At
        // 0.5 s, counting up stands at 2.44 and shows 2; counting down stands at 7.56 and shows 7.
        for (int step = 0; step <= 20; ++step) {
            const int n = static_cast<int>(c.from + (c.to - c.from) * (step * 0.1 / 2.05));
            expected.push_back("x" + std::to_string(n) + " coins");
        }
        expected.push_back("x" + std::to_string(c.to) + " coins");
        EXPECT_EQ(shown, expected) << c.from << " to " << c.to;
    }
}

TEST_F(AnimationTextUITest, IntermediateValuesAreCutTowardsZero) {
    // Raises the cap on frame time, so that the long step of up to 0.899 s below is not shortened.
    scene.time().maximumDeltaTime = 10;
    struct Case {
        int from, to;
        float stepAt;  // seconds of the 1 s count at the step looked at
        const char* shown;
    };
    // At 0.999 s the count up stands at 9.99 and shows 9, where rounding to nearest would already
    // show 10. At 0.95 s the count down stands at 0.5 and shows 0.
    for (const Case c : {Case{0, 10, 0.999f, "9"}, Case{10, 0, 0.95f, "0"}}) {
        engine::Text* label = MakeLabel();
        scene.Step(kFrame);
        AnimationTextUI::WriteValue(label, "", "", c.from, c.to, 1.0f);  // its step adds this frame's 0.1 s
        scene.Step(c.stepAt - kFrame);  // shows the count at 0.1 s, then reaches stepAt
        scene.Step(kFrame);
        EXPECT_EQ(label->text, c.shown) << c.from << " to " << c.to << " at " << c.stepAt;
    }
}

TEST_F(AnimationTextUITest, CountsAcrossTheWholeIntRangeAndThroughZero) {
    struct Case {
        int from, to;
        const char* halfway;
    };
    // INT_MAX minus INT_MIN does not fit an int, so the difference needs a wider type. Halfway is
    // -0.5 or 0.5 in these cases; cutting gives 0, where rounding down would turn -0.5 into -1.
    for (const Case c : {Case{INT_MIN, INT_MAX, "0"}, Case{INT_MAX, INT_MIN, "0"}, Case{5, -6, "0"}, Case{-5, 6, "0"}}) {
        engine::Text* label = MakeLabel();
        bool done = false;
        AnimationTextUI::WriteValue(label, "", "", c.from, c.to, 0.2f, [&] { done = true; });
        EXPECT_EQ(label->text, std::to_string(c.from));
        scene.Step(kFrame);  // progress 0.5
        EXPECT_EQ(label->text, c.halfway) << c.from << " to " << c.to;
        TextsUntilDone(*label, done);
        EXPECT_EQ(label->text, std::to_string(c.to));
    }
}

TEST_F(AnimationTextUITest, NoDurationShowsTheEndValue) {
    engine::Text* label = MakeLabel();
    int calls = 0;
    AnimationTextUI::WriteValue(label, "", "", 3, 70, 0, [&] { ++calls; });
    EXPECT_EQ(label->text, "70");
    // A further frame must neither change the text nor call back a second time.
    scene.Step(kFrame);
    EXPECT_EQ(label->text, "70");
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTextUITest, LabelDestroyedMidwayNeverCallsBack) {
    engine::Text* label = MakeLabel();
    int calls = 0;
    AnimationTextUI::WriteValue(label, "", "", 0, 10, 1.0f, [&] { ++calls; });
    scene.Step(kFrame);
    scene.Destroy(label->gameObject());
    // Twenty frames are 2 s, well past the 1 s count, so a late callback would show up too.
    for (int i = 0; i < 20; ++i) scene.Step(kFrame);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationTextUITest, FillAmountMovesLinearlyToTheEndThenCallsBack) {
    engine::Image* bar = MakeBar();
    int calls = 0;
    // A rise of 0.4 over 0.4 s is 0.1 per frame, hence 0.3 and then 0.4.
    AnimationTextUI::WriteValue(bar, 0.2f, 0.6f, 0.4f, [&] { ++calls; });
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.2f);
    scene.Step(kFrame);
    EXPECT_NEAR(bar->fillAmount, 0.3f, 1e-5f);
    scene.Step(kFrame);
    EXPECT_NEAR(bar->fillAmount, 0.4f, 1e-5f);
    for (int i = 0; i < 5; ++i) scene.Step(kFrame);
    // Compared exactly, because the end value must be stored as given, without rounding left over
    // from the steps.
    EXPECT_EQ(bar->fillAmount, 0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTextUITest, ImageDestroyedMidwayNeverCallsBack) {
    engine::Image* bar = MakeBar();
    int calls = 0;
    AnimationTextUI::WriteValue(bar, 0, 1, 0.5f, [&] { ++calls; });
    scene.Step(kFrame);
    // Destroys just the Image and not its game object, unlike the label test.
    scene.Destroy(bar);
    for (int i = 0; i < 10; ++i) scene.Step(kFrame);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Plenko
