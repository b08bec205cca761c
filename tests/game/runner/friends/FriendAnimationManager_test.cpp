/*
 * Runs a friend's animation driver against the real friend controller and follows it through idle,
 * run, cheer and death. The fixture puts the driver on a root object and the animator on a model
 * below it, then steps once so that the tests begin in a settled idle state. Control goes in
 * through the driver's calls and comes back as animator state names, the root's facing and, for a
 * death, a callback counted in `calls`. A probe on the same root reads that counter in LateUpdate,
 * which shows at what point in the frame the callback arrives.
 */
#include "game/runner/friends/FriendAnimationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "game/runner/friends/FriendSkinManager.h"

namespace Duvevidi::Runner::Friends {
namespace {

constexpr float kDt = 0.05f;

// Notes in LateUpdate, before the end of the frame, whether the callback has come yet.
class CallProbe : public engine::Component {
public:
    // Must be set before the first frame, because LateUpdate reads through it without a check.
    const int* calls = nullptr;
    int seenInLateUpdate = 0;
    void LateUpdate() override { seenInLateUpdate = *calls; }
};

// A friend as the game ships it, reduced to what its animation needs: the driver on the root
// and the model with the friend controller below it.
class FriendAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = scene.CreateGameObject("Friend");
        auto* model = scene.CreateGameObject("Model", root->transform());
        animator = model->AddComponent<engine::Animator>();
        animator->controller = engine::Resources::Load<engine::AnimatorController>("Friends/Animations/FriendController");
        ASSERT_TRUE(animator->controller);
        model->AddComponent<FriendSkinManager>()->friendAnimator = animator;
        driver = root->AddComponent<FriendAnimationManager>();
        // Comes after the model and its animator exist, since Init looks the animator up below the
        // root.
        driver->Init();
        probe = root->AddComponent<CallProbe>();
        probe->calls = &calls;
        scene.Step(kDt);
    }

    std::string State() { return animator->GetCurrentStateName(0); }

    engine::Scene scene;
    engine::Animator* animator = nullptr;
    FriendAnimationManager* driver = nullptr;
    CallProbe* probe = nullptr;
    int calls = 0;
};

TEST_F(FriendAnimationTest, InitFindsTheModelsAnimator) {
    EXPECT_EQ(driver->animator.get(), animator);
    EXPECT_FALSE(driver->calledDie);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(FriendAnimationTest, StartRunTurnsTheFriendRoundOverHalfASecondAndRuns) {
    const engine::Vec3 before = driver->transform()->forward();
    driver->StartRun();
    scene.Step(kDt);
    // After 0.05 of the 0.5 seconds the facing may have turned by less than 60 degrees, which
    // rules out a snap to the new direction.
    EXPECT_GT(glm::dot(driver->transform()->forward(), before), 0.5f) << "eases from the old facing";
    // Brings the total to 11 frames, 0.55 seconds, just past the end of the turn; the facing is
    // then the exact opposite of the old one, so the two vectors sum to zero.
    for (int i = 0; i < 10; ++i) scene.Step(kDt);
    EXPECT_EQ(State(), "Run");
    EXPECT_NEAR(glm::length(driver->transform()->forward() + before), 0, 1e-4f);
    driver->StopRun();
    scene.Step(kDt);
    scene.Step(0.25f);
    EXPECT_EQ(State(), "Cheer");
}

TEST_F(FriendAnimationTest, OnDiedComesOnceAtTheEndOfTheFirstFrameAfterTheDieStateIsLeft) {
    driver->StartRun();
    scene.Step(kDt);
    // The two callbacks add different amounts, so the final count tells them apart: 1 means only
    // the first ran, 100 only the second, 101 both.
    driver->Die([this] { ++calls; });
    driver->Die([this] { calls += 100; });  // sets the trigger again; the callback is not taken
    EXPECT_TRUE(driver->calledDie);

    bool enteredDie = false;
    int frames = 0;
    // Limited to 100 frames, 5 seconds, so a controller that never reaches Dead fails the asserts
    // below instead of hanging.
    while (State() != "Dead" && frames++ < 100) {
        scene.Step(kDt);
        enteredDie = enteredDie || State() == "Die";
        EXPECT_EQ(calls, 0) << "while in Die, and in the frame that leaves it";
    }
    // Without this, a jump straight to Dead would pass without the Die state ever having been
    // seen.
    ASSERT_TRUE(enteredDie);
    ASSERT_EQ(State(), "Dead");
    scene.Step(kDt);
    // The probe ran in the very frame that delivered the callback and still read 0, so the call
    // came after LateUpdate.
    EXPECT_EQ(probe->seenInLateUpdate, 0) << "not before the end of the frame";
    EXPECT_EQ(calls, 1);
    // Two more seconds in Dead show that the callback is not repeated.
    for (int i = 0; i < 40; ++i) scene.Step(kDt);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Duvevidi::Runner::Friends
