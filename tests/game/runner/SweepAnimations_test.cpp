/*
 * Steps the saw, stomp, punch, hammer and swing motions by hand and compares the moved part with
 * its end poses. The tests share one pattern: wire the parts, step once so the start has run,
 * overwrite the phase fields, then step and look. The order matters, because the start picks a
 * phase of its own and would undo values set before it. Punch and hammer go through RunInto, which
 * puts the phase just short of an end and lets one frame carry it over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "game/runner/motions/HammerAnimation.h"
#include "game/runner/motions/PunchAnimation.h"
#include "game/runner/motions/SawAnimation.h"
#include "game/runner/motions/StompAnimation.h"
#include "game/runner/motions/SwingAnimation.h"
#include "MotionParts.h"

namespace Duvevidi::Runner {
namespace {

constexpr float kDt = 0.02f;

using testing::Node;

// The phase gains 0.5 a second, so the 4 units from x = -2 to 2 take 2 seconds, or 100 frames. One
// frame covers 0.04 units on average, which is why 0.05 is allowed as error.
TEST(SawAnimation, CrossesInTwoSecondsAtHalfSpeedAndComesBack) {
    engine::Scene scene;
    auto* saw = scene.CreateGameObject("Saw")->AddComponent<SawAnimation>();
    saw->slider = Node(scene, "Blade", {0, 0, 0});
    saw->left = Node(scene, "Left", {-2, 0.5f, 0});
    saw->right = Node(scene, "Right", {2, 0.5f, 0});
    saw->moveSpeed = 0.5f;
    scene.Step(kDt);  // the start picks a random phase; begin at the left edge instead
    saw->time = 0;
    saw->direction = 1;

    auto x = [&] { return saw->slider->position().x; };
    for (int i = 0; i < 50; ++i) scene.Step(kDt);
    EXPECT_NEAR(x(), 0, 0.05f) << "halfway after one second";
    for (int i = 0; i < 50; ++i) scene.Step(kDt);
    EXPECT_NEAR(x(), 2, 0.05f) << "across after two";
    for (int i = 0; i < 100; ++i) scene.Step(kDt);
    EXPECT_NEAR(x(), -2, 0.05f) << "back after four";
    EXPECT_EQ(saw->slider->position().y, 0.5f);
}

// Moments at which the stomp's rests began and ended.
struct StompTimeline {
    // The recording begins while the stomp moves, so starts come first: restEnds[i] closes the
    // rest opened by restStarts[i], and the gap from restEnds[i] to restStarts[i + 1] is a
    // movement.
    std::vector<float> restStarts, restEnds;
};

TEST(StompAnimation, RestsAtEachEndAndFallsThreeTimesAsFastAsItRises) {
    engine::Scene scene;
    auto* stomp = testing::MakeStomp(scene);
    scene.Step(kDt);
    // The start's random phase may have reached an end already: begin from a clean fall.
    stomp->isStoped = false;
    stomp->timer = 0;
    stomp->time = 0.5f;
    // This first movement is not timed, as it begins halfway and at a speed set by hand. Only the
    // later rise and the fall after it are measured.
    stomp->speed = 1;  // halfway down, falling at the base speed

    StompTimeline line;
    std::vector<float> restHeights;
    bool resting = false;
    float t = 0;
    // The time limit ends the loop if the stomp never rests, and the size checks after it then
    // fail before any index is used.
    while (line.restStarts.size() < 3 && t < 20) {
        scene.Step(kDt);
        t += kDt;
        if (stomp->isStoped != resting) {
            (stomp->isStoped ? line.restStarts : line.restEnds).push_back(t);
            if (stomp->isStoped) restHeights.push_back(stomp->stomp->position().y);
            resting = stomp->isStoped;
        }
    }
    ASSERT_EQ(line.restStarts.size(), 3u);
    ASSERT_EQ(line.restEnds.size(), 2u);
    const float frame = 2 * kDt;  // a rest lasts its length plus up to a frame or so of checks
    EXPECT_NEAR(line.restEnds[0] - line.restStarts[0], 0.6f, frame) << "rest at the bottom";
    EXPECT_NEAR(line.restStarts[1] - line.restEnds[0], 2.0f, frame) << "rise at the base speed";
    EXPECT_NEAR(line.restEnds[1] - line.restStarts[1], 0.4f, frame) << "rest at the top";
    EXPECT_NEAR(line.restStarts[2] - line.restEnds[1], 2.0f / 3, frame) << "fall at three times the speed";
    // Compared exactly: the stomp has to stand on its end heights when a rest begins, not a
    // fraction of a frame past them.
    EXPECT_EQ(restHeights, (std::vector<float>{0, 3, 0}));
}

// Drives a resting sweep over the end its phase is heading for.
template <class Sweep> void RunInto(engine::Scene& scene, Sweep& sweep, float towards) {
    // The speed written here is only a push towards the end. Whatever speed a test reads after the
    // step was set by the motion itself on arrival.
    sweep.time = towards > 0 ? 0.999f : 0.001f;
    sweep.speed = towards > 0 ? 1.0f : -1.0f;
    sweep.isStoped = false;
    scene.Step(kDt);
}

TEST(PunchAnimation, SpringStretchesAlongZAndTheBoxRidesOnItsTip) {
    engine::Scene scene;
    auto* punch = scene.CreateGameObject("Puncher")->AddComponent<PunchAnimation>();
    punch->spring = Node(scene, "Spring", {0, 1, 0});
    auto* tip = scene.CreateGameObject("Tip", punch->spring.get())->transform();
    tip->localPosition({0, 0, 1});
    punch->pivot = tip;
    punch->box = Node(scene, "Box", {9, 9, 9});
    punch->scale = 4;
    scene.Step(kDt);

    RunInto(scene, *punch, 1);
    // A z scale of 4 carries the tip, one unit along the spring's z, to z = 4. The box must follow
    // it there from its far-off start at (9, 9, 9).
    EXPECT_EQ(punch->spring->localScale(), engine::Vec3(1, 1, 4));
    EXPECT_NEAR(glm::length(punch->box->position() - engine::Vec3(0, 1, 4)), 0, 1e-5f);
    EXPECT_EQ(punch->cStopTime, punch->stopTime2);
    RunInto(scene, *punch, 0);
    EXPECT_EQ(punch->spring->localScale(), engine::Vec3(1, 1, 1));
    EXPECT_NEAR(glm::length(punch->box->position() - engine::Vec3(0, 1, 1)), 0, 1e-5f);
    EXPECT_EQ(punch->speed, 3);
    EXPECT_FLOAT_EQ(punch->cStopTime, 0.3f * punch->stopTime1);
}

TEST(HammerAnimation, SwingsBetweenTheTwoFacingsAndLeavesZeroAtTwiceTheSpeed) {
    engine::Scene scene;
    auto* hammer = scene.CreateGameObject("Hammer")->AddComponent<HammerAnimation>();
    hammer->stomp = Node(scene, "Head", {0, 2, 0});
    hammer->rotate1 = Node(scene, "From", {0, 0, 0}, {0, -60, 0});
    hammer->rotate2 = Node(scene, "To", {0, 0, 0}, {0, 60, 0});
    scene.Step(kDt);

    RunInto(scene, *hammer, 1);
    EXPECT_LT(engine::math::Angle(hammer->stomp->forward(), hammer->rotate2->forward()), 0.01f);
    RunInto(scene, *hammer, 0);
    EXPECT_LT(engine::math::Angle(hammer->stomp->forward(), hammer->rotate1->forward()), 0.01f);
    // RunInto left the speed at -1, so the 2 shows that reaching zero both reverses the swing and
    // doubles it.
    EXPECT_EQ(hammer->speed, 2);
}

TEST(SwingAnimation, FacesAlongTheBlendWithThePlanesForwardAsUp) {
    engine::Scene scene;
    auto* swing = scene.CreateGameObject("Swing")->AddComponent<SwingAnimation>();
    swing->swing = Node(scene, "Pendulum", {0, 4, 0});
    swing->left = Node(scene, "Left", {0, 0, 0}, {0, -50, 0});
    swing->right = Node(scene, "Right", {0, 0, 0}, {0, 50, 0});
    swing->plane = Node(scene, "Plane", {0, 0, 0}, {-90, 0, 0});  // forward = world up
    swing->moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    scene.Step(kDt);
    // Set one frame short of a quarter, so the step below lands on 0.25. The linear curve passes
    // that value on unchanged.
    swing->time = 0.25f - kDt * swing->rotateSpeed;
    swing->direction = 1;
    scene.Step(kDt);
    // A quarter of the way from one facing to the other, blended as directions.
    engine::Vec3 along = engine::math::Lerp(swing->left->forward(), swing->right->forward(), 0.25f);
    // Blending directions is not blending angles: a quarter of the way from -50° to 50° gives
    // about -30.8°, while an even turn would give -25°. The tolerance tells the two apart.
    EXPECT_LT(engine::math::Angle(swing->swing->forward(), along), 0.05f);
    EXPECT_LT(engine::math::Angle(swing->swing->up(), {0, 1, 0}), 0.05f);
}

}  // namespace
}  // namespace Duvevidi::Runner
