/*
 * Checks the rotate, move, jump, scale and curve-driven tweens of AnimationTransform by stepping a
 * scene in frames of 0.1 s. Later steps of a tween come from the shared instance as frames pass,
 * so both the target and that instance must stay alive for it to finish. The four simple tweens go
 * through one table of cases with the same start, end and callback checks. The thrown flight has
 * its own fixture, which logs updates, arrival and completion with their times, because their
 * order matters.
 */
#include "game/presentation/AnimationTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Plenko {
namespace {

using engine::AnimationCurve;
using engine::Transform;
using engine::Vec3;

constexpr float kFrame = 0.1f;

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class AnimationTransformTest : public ::testing::Test {
protected:
    // A frame has passed, so the frame time is known: a tween started now steps at progress
    // 0, then at 0.1 s, 0.2 s, ... one step at the end of each frame.
    void SetUp() override { scene.Step(kFrame); }

    Transform* MakeTarget(const Vec3& position = Vec3(0)) {
        Transform* t = scene.CreateGameObject("target")->transform();
        t->position(position);
        return t;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kFrame);
    }

    engine::Scene scene;
};

TEST_F(AnimationTransformTest, SharedInstanceIsMadeOnFirstUseAndAgainAfterItWasDestroyed) {
    AnimationTransform* first = AnimationTransform::GetAnimationTransform();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "AnimationTransform");
    EXPECT_EQ(AnimationTransform::GetAnimationTransform(), first);

    // A Ref turns false once its object is destroyed, which a raw pointer cannot show; first is
    // used afterwards for its address alone.
    engine::Ref<AnimationTransform> old = first;
    scene.Destroy(first->gameObject());
    AnimationTransform* second = AnimationTransform::GetAnimationTransform();
    EXPECT_FALSE(old);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name(), "AnimationTransform");
}

TEST_F(AnimationTransformTest, BuiltInCurvesEaseAndJump) {
    AnimationTransform* at = AnimationTransform::GetAnimationTransform();
    const AnimationCurve& move = at->GetMoveCurve();
    EXPECT_EQ(&move, &at->GetMoveCurve());  // built once and kept
    EXPECT_FLOAT_EQ(move.Evaluate(0), 0);
    // For u = 0.25 this is 0.0625 × 2.5 = 0.15625, behind a straight line's 0.25, so the move
    // starts slowly.
    EXPECT_NEAR(move.Evaluate(0.25f), 0.15625f, 1e-5f);  // u²(3 − 2u)
    EXPECT_NEAR(move.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(move.Evaluate(1), 1);

    const AnimationCurve& jump = at->GetJumpCurve();
    ASSERT_EQ(jump.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(jump.Evaluate(0), 0);
    // The rise and the fall are not mirror images: 0.7020 a quarter of the way in, but 0.7098 a
    // quarter before the end.
    EXPECT_NEAR(jump.Evaluate(0.25f), 0.7020f, 1e-3f);
    EXPECT_FLOAT_EQ(jump.Evaluate(0.5f), 1);
    EXPECT_NEAR(jump.Evaluate(0.75f), 0.7098f, 1e-3f);
    EXPECT_NEAR(jump.Evaluate(1), 0, 1e-6f);
}

// Each tween with the end state it must reach and whether it calls back.
struct TweenCase {
    std::string name;
    // Starts the tween on a target. A callback adds to calls through the reference, so that
    // counter must outlive the tween.
    std::function<void(Transform*, float time, int& calls)> start;
    // Fails the test when the end is not reached, whereas atEnd just answers, which lets a test
    // ask that the end is not reached yet.
    std::function<void(const Transform&)> expectEnd;
    std::function<bool(const Transform&)> atEnd;
    bool callsBack;
};

std::vector<TweenCase> Tweens() {
    // The lambdas below copy these values, as they are called after this function has returned.
    const Vec3 landing(3, 0, 4);
    const Vec3 facing(1, 0, 0);
    const Vec3 size(2, 3, 4);
    return {
        {"rotate", [=](Transform* t, float time, int&) { AnimationTransform::Rotate(t, facing, time); },
         [=](const Transform& t) { ExpectNear(t.forward(), facing); },
         [=](const Transform& t) { return glm::distance(t.forward(), facing) < 1e-4f; }, false},
        {"move", [=](Transform* t, float time, int&) { AnimationTransform::Move(t, landing, time); },
         [=](const Transform& t) { EXPECT_EQ(t.position(), landing); },
         [=](const Transform& t) { return t.position() == landing; }, false},
        {"jump",
         [=](Transform* t, float time, int& calls) {
             AnimationTransform::Jump(t, landing, time, 2, [&calls] { ++calls; });
         },
         [=](const Transform& t) { EXPECT_EQ(t.position(), landing); },
         [=](const Transform& t) { return t.position() == landing; }, true},
        {"scale", [=](Transform* t, float time, int&) { AnimationTransform::Scale(t, size, time); },
         [=](const Transform& t) { EXPECT_EQ(t.localScale(), size); },
         [=](const Transform& t) { return t.localScale() == size; }, false},
    };
}

TEST_F(AnimationTransformTest, NoDurationAppliesTheEndInTheStartingCall) {
    for (const TweenCase& tween : Tweens()) {
        // A negative time counts as no time: no frame passes here, yet the end state and the
        // jump's callback must already be there.
        for (float time : {0.0f, -1.0f}) {
            SCOPED_TRACE(tween.name + " over " + std::to_string(time));
            Transform* target = MakeTarget();
            int calls = 0;
            tween.start(target, time, calls);
            tween.expectEnd(*target);
            EXPECT_EQ(calls, tween.callsBack ? 1 : 0);
        }
    }
}

TEST_F(AnimationTransformTest, PositiveDurationReachesTheEndOverFramesAndCallsBackOnce) {
    for (const TweenCase& tween : Tweens()) {
        SCOPED_TRACE(tween.name);
        Transform* target = MakeTarget();
        int calls = 0;
        tween.start(target, 0.5f, calls);
        EXPECT_FALSE(tween.atEnd(*target));
        // Three frames are 0.3 s of 0.5, so the tween is still under way. Four more make 0.7 s,
        // past the end, and the callback must not have repeated.
        Frames(3);
        EXPECT_FALSE(tween.atEnd(*target));
        EXPECT_EQ(calls, 0);
        Frames(4);
        tween.expectEnd(*target);
        EXPECT_EQ(calls, tween.callsBack ? 1 : 0);
    }
}

TEST_F(AnimationTransformTest, JumpRisesAboveTheLineBetweenItsEnds) {
    Transform* target = MakeTarget();
    AnimationTransform::Jump(target, Vec3(4, 0, 0), 1.0f, 2.0f);
    // The eased progress at 0.5 is also 0.5, so x is 2 of 4, and the jump curve is at its peak of
    // 1, so y is the full height of 2.
    Frames(5);  // progress 0.5: halfway along and at the top
    ExpectNear(target->position(), Vec3(2, 2, 0), 1e-3f);
}

TEST_F(AnimationTransformTest, JumpWithNoHeightIsAnEasedMoveThatCallsBack) {
    Transform* target = MakeTarget(Vec3(0, 1, 0));
    int calls = 0;
    AnimationTransform::Jump(target, Vec3(4, 3, 0), 1.0f, 0, [&] { ++calls; });
    float lastX = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 p = target->position();
        // The line climbs from y 1 to 3 while x goes from 0 to 4, half a unit per unit. Progress
        // may be eased along it, but the target must not leave it or turn back.
        EXPECT_NEAR(p.y, 1 + p.x / 2, 1e-4f) << "frame " << frame;  // on the straight line
        EXPECT_GE(p.x, lastX);
        lastX = p.x;
        Frames(1);
    }
    EXPECT_EQ(target->position(), Vec3(4, 3, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTransformTest, HalfTimeScaleTakesTwiceAsLong) {
    engine::Time::timeScale(0.5f);
    Transform* target = MakeTarget();
    AnimationTransform::Move(target, Vec3(10, 0, 0), 1.0f);
    // Ten frames of 0.1 s at half scale are about 0.5 s, where the eased move is near 5 of 10. The
    // wide bounds leave room for a frame more or less.
    Frames(10);  // one second of real time: about half of the scaled second
    EXPECT_GT(target->position().x, 3.0f);
    EXPECT_LT(target->position().x, 7.0f);
    // Now 21 frames, about 1.05 scaled seconds, have passed the one-second duration.
    Frames(11);
    EXPECT_EQ(target->position(), Vec3(10, 0, 0));
}

TEST_F(AnimationTransformTest, DestroyedTargetEndsTheTweenWithoutItsCallback) {
    Transform* target = MakeTarget();
    int calls = 0;
    AnimationTransform::Jump(target, Vec3(4, 0, 0), 0.5f, 1, [&] { ++calls; });
    Frames(2);
    scene.Destroy(target->gameObject());
    // Goes well beyond the 0.5 s duration, so a callback that came late would be counted as well.
    Frames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationTransformTest, TweensStopWithTheirSharedInstance) {
    Transform* target = MakeTarget();
    int calls = 0;
    AnimationTransform::Jump(target, Vec3(4, 0, 0), 0.5f, 1, [&] { ++calls; });
    Frames(2);
    const Vec3 stoppedAt = target->position();
    // The tween runs on this object, so destroying it freezes the target where it is and drops the
    // callback, though the target itself lives on.
    scene.Destroy(AnimationTransform::GetAnimationTransform()->gameObject());
    Frames(10);
    EXPECT_EQ(target->position(), stoppedAt);
    EXPECT_EQ(calls, 0);
    AnimationTransform::Move(target, Vec3(0, 5, 0), 0);  // a new instance serves the next call
    EXPECT_EQ(target->position(), Vec3(0, 5, 0));
}

TEST_F(AnimationTransformTest, RotateTurnsTheForwardAxisGradually) {
    Transform* target = MakeTarget();
    AnimationTransform::Rotate(target, Vec3(1, 0, 0), 1.0f);
    // The turn is 90 degrees, so halfway is 45, with x and z equal. It goes about the vertical,
    // which is why the up axis has to stay put.
    Frames(5);  // progress 0.5: halfway between +z and +x
    ExpectNear(target->forward(), glm::normalize(Vec3(1, 0, 1)), 1e-3f);
    EXPECT_NEAR(glm::length(target->up() - Vec3(0, 1, 0)), 0, 1e-4f);
}

// The thrown flight: progress of every step, arrival, then the late callback.
class CurveMoveTest : public AnimationTransformTest {
protected:
    struct Event {
        std::string what;
        float value;
        float time;
    };
    // Stamps the event with the scene's clock, so events from the same frame carry equal times and
    // the wait can be measured.
    void Record(const std::string& what, float value = 0) { events.push_back({what, value, engine::Time::time()}); }
    std::vector<Event> events;
};

TEST_F(CurveMoveTest, ReportsProgressArrivesThenCompletesAfterTheWait) {
    Transform* target = MakeTarget(Vec3(1, 0, 0));
    // The arc ends at 0.5 and not at 0, so the landing height depends on the curve's last value as
    // well as on deltaY.
    const AnimationCurve arc({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0.5f, -2, -2}});
    const AnimationCurve timeCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationTransform::MoveInCurve(
        target, 0.5f, 2.0f, 10.0f, Vec3(0, 0, 1), 3.0f, arc, timeCurve, [&] { Record("arrived"); },
        [&] { Record("completed"); }, [&](float s) { Record("update", s); }, 0.3f);
    ASSERT_EQ(events.size(), 1u);  // the first step is taken at once
    EXPECT_EQ(events[0].what, "update");
    // Twelve frames are 1.2 s, enough for 0.5 s of flight and 0.3 s of waiting.
    Frames(12);

    ASSERT_GE(events.size(), 4u);
    // The last two events are arrival and completion, so the final update sits just before this
    // index; the loop stops short of it, because it alone may be 1.
    const size_t arrived = events.size() - 2;
    for (size_t i = 0; i + 1 < arrived; ++i) {
        EXPECT_EQ(events[i].what, "update");
        EXPECT_LT(events[i].value, 1.0f);
        if (i > 0) {
            EXPECT_GE(events[i].value, events[i - 1].value);
        }
    }
    EXPECT_EQ(events[arrived - 1].what, "update");
    EXPECT_EQ(events[arrived - 1].value, 1.0f);  // exactly 1 once at the end
    EXPECT_EQ(events[arrived].what, "arrived");
    EXPECT_EQ(events[arrived].time, events[arrived - 1].time);
    EXPECT_EQ(events[arrived + 1].what, "completed");
    // The wait is noticed at a frame's end, so it may overrun by less than one frame, but not fall
    // short beyond rounding.
    const float waited = events[arrived + 1].time - events[arrived].time;
    EXPECT_GE(waited, 0.3f - 1e-4f);
    EXPECT_LT(waited, 0.3f + kFrame);
    // start + direction × distance, raised by the curve's end and deltaY
    EXPECT_EQ(target->position(), Vec3(1, 2.0f * 0.5f + 3.0f, 10));
}

TEST_F(CurveMoveTest, FollowsBothCurvesOnTheWay) {
    Transform* target = MakeTarget();
    const AnimationCurve arc = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationTransform::MoveInCurve(target, 1.0f, 4.0f, 10.0f, Vec3(2, 0, 0), 1.0f, arc,
                                    AnimationCurve::Linear(0, 0, 1, 1), {}, {}, {}, 0);
    // The direction keeps its length of 2 and is not normalised, so x is 2 × 10 × 0.5 = 10. Height
    // is 4 × 0.5 from the arc plus half of deltaY, 2.5 in all.
    Frames(5);  // s = 0.5
    ExpectNear(target->position(), Vec3(2 * 10 * 0.5f, 4 * 0.5f + 0.5f, 0), 1e-3f);
}

TEST_F(CurveMoveTest, DestroyedTargetGetsNoArrivalOrCompletion) {
    Transform* target = MakeTarget();
    AnimationTransform::MoveInCurve(
        target, 0.5f, 1, 5, Vec3(1, 0, 0), 0, AnimationCurve::Linear(0, 0, 1, 0),
        AnimationCurve::Linear(0, 0, 1, 1), [&] { Record("arrived"); }, [&] { Record("completed"); }, {}, 0.2f);
    // Destroyed 0.2 s into a 0.5 s flight. No update callback was given, so an entry in the log
    // could come just from arrival or completion.
    Frames(2);
    scene.Destroy(target->gameObject());
    Frames(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(CurveMoveTest, TargetDestroyedDuringTheWaitGetsNoCompletion) {
    Transform* target = MakeTarget();
    AnimationTransform::MoveInCurve(
        target, 0, 1, 5, Vec3(1, 0, 0), 0, AnimationCurve::Linear(0, 0, 1, 0), AnimationCurve::Linear(0, 0, 1, 1),
        [&] { Record("arrived"); }, [&] { Record("completed"); }, {}, 0.5f);
    // With no flight time the arrival is reported inside the call, while completion still waits
    // its 0.5 s; the target goes in between.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].what, "arrived");
    scene.Destroy(target->gameObject());
    Frames(10);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace Plenko
