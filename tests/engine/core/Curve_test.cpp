/*
 * Evaluates AnimationCurve at chosen times and compares the results with closed formulas, then
 * sends curves through JSON text and back. Keyframes are written as time, value, in tangent, out
 * tangent, in weight, out weight and weighted mode, with trailing members left at their defaults.
 * The evaluation tests move from plain Hermite segments to steps and to weighted Bezier segments.
 * The JSON tests cover a long form with named members, a short form of arrays, and the error text
 * for bad input.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// These keys carry weights but no weighted mode, so the weights must not affect the result. The
// plain Hermite midpoint of the first segment is 0.5 + 0.125 * 0.5 * (3.25 - 0.017) = 0.702, the
// value expected at 0.25.
AnimationCurve JumpCurve() {
    return AnimationCurve({{0.0f, 0.0f, 3.25f, 3.25f, 0.0f, 0.05f},
                           {0.5f, 1.0f, 0.017f, 0.017f, 0.333f, 0.333f},
                           {1.0f, 0.0f, -3.339621f, -3.339621f, 0.08333f, 0.0f}});
}

TEST(AnimationCurve, EaseInOutIsSmoothstep) {
    const auto unit = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The same shape moved to times 2 to 4 and values 10 to 20: u = 0.5 becomes time 3 and value
    // 15.
    const auto scaled = AnimationCurve::EaseInOut(2, 10, 4, 20);
    for (float u : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const float smooth = u * u * (3 - 2 * u);
        EXPECT_NEAR(unit.Evaluate(u), smooth, 1e-6f) << u;
        EXPECT_NEAR(scaled.Evaluate(2 + 2 * u), 10 + 10 * smooth, 1e-5f) << u;
    }
}

TEST(AnimationCurve, JumpCurveRisesToOneAndFalls) {
    const auto jump = JumpCurve();
    EXPECT_NEAR(jump.Evaluate(0.25f), 0.702f, 0.001f);
    EXPECT_FLOAT_EQ(jump.Evaluate(0.5f), 1.0f);
    EXPECT_NEAR(jump.Evaluate(0.75f), 0.710f, 0.001f);
    EXPECT_FLOAT_EQ(jump.Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, HoldsEndValuesOutsideItsKeys) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 7}}).Evaluate(-5), 7.0f);
    EXPECT_EQ(AnimationCurve({{1, 7}}).Evaluate(5), 7.0f);

    // The slope is (6 - 2) / (3 - 1) = 2, so time 2.5 gives 2 + 1.5 * 2 = 5.
    const auto line = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_EQ(line.Evaluate(0), 2.0f);
    EXPECT_EQ(line.Evaluate(10), 6.0f);
    EXPECT_NEAR(line.Evaluate(2.5f), 5.0f, 1e-6f);
    // NaN has no place among the keys; it yields the first key's value and not another NaN.
    EXPECT_EQ(line.Evaluate(std::nanf("")), 2.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    AnimationCurve curve({{1, 10}, {0, 0}});
    curve.AddKey({0.5f, 100});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 100.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 100.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    // An infinite tangent on either side of a segment makes it a step. The first segment is a step
    // through its left key's out tangent, the second through its right key's in tangent.
    const AnimationCurve steps({{0, 1, 0, kInfinity}, {1, 5, 0, 0}, {2, 9, -kInfinity, 0}});
    EXPECT_EQ(steps.Evaluate(0.99f), 1.0f);
    // The left value holds up to, but not at, the next key: 0.99 still gives 1, while 1.0 gives 5.
    EXPECT_EQ(steps.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(steps.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(steps.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, WeightsOfOneThirdAreTheHermiteSegment) {
    // With weights of 1/3 the control points lie at even times, here 2/3 and 4/3 between keys 0
    // and 2. Time is then linear in the Bezier parameter and the segment equals the Hermite one.
    // Each key weights just the side that faces the segment.
    const Keyframe left{0, 1, 0, 4, 0, 1.0f / 3, WeightedMode::Out};
    const Keyframe right{2, 3, -2, 0, 1.0f / 3, 0, WeightedMode::In};
    const AnimationCurve weighted({left, right});
    const AnimationCurve plain({{0, 1, 0, 4}, {2, 3, -2, 0}});
    for (float t : {0.1f, 0.5f, 1.0f, 1.7f, 1.95f}) EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
}

TEST(AnimationCurve, WeightedSegmentFollowsItsBezierControlPoints) {
    // Control points in (time, value): (0,0), (0.9·1, 0.9·2), (1 − 0.1·1, 1 − 0.1·0), (1,1).
    const AnimationCurve curve({{0, 0, 0, 2, 0, 0.9f, WeightedMode::Both}, {1, 1, 0, 0, 0.1f, 0, WeightedMode::Both}});
    // Here s is the Bezier parameter, not the time, so Evaluate has to find s from the time first.
    // For s = 0.5 the time is 0.3375 + 0.3375 + 0.125 = 0.8 and the value is 0.675 + 0.375 + 0.125
    // = 1.175, above both keys.
    for (double s : {0.05, 0.3, 0.5, 0.77, 0.98}) {
        const double r = 1 - s;
        const double time = 3 * r * r * s * 0.9 + 3 * r * s * s * 0.9 + s * s * s;
        const double value = 3 * r * r * s * 1.8 + 3 * r * s * s * 1.0 + s * s * s;
        EXPECT_NEAR(curve.Evaluate(static_cast<float>(time)), value, 1e-4) << s;
    }
    // Zero weights pull both control points onto the keys: a straight line whatever the tangents.
    const AnimationCurve straight({{0, 0, 0, 50, 0, 0, WeightedMode::Out}, {1, 1, -50, 0, 0, 0, WeightedMode::In}});
    for (float t : {0.2f, 0.5f, 0.9f}) EXPECT_NEAR(straight.Evaluate(t), t, 1e-4f) << t;
}

TEST(AnimationCurveJson, RoundTripsEveryMember) {
    // Infinite tangents are included because JSON has no number for infinity, yet they must
    // survive the trip through text.
    const AnimationCurve curve({{0, 0.5f, 1.25f, kInfinity, 0.2f, 0.7f, WeightedMode::Both},
                                {1.5f, -2, -kInfinity, 3, 0.4f, 0, WeightedMode::In},
                                {2, 1, 0, 0, 0, 0.1f, WeightedMode::Out}});
    const auto loaded = AnimationCurve::FromJsonText(curve.ToJson().dump());
    ASSERT_TRUE(loaded.success) << loaded.error;
    ASSERT_EQ(loaded.curve.Keys().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Keyframe& a = curve.Keys()[i];
        const Keyframe& b = loaded.curve.Keys()[i];
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.inTangent, b.inTangent);
        EXPECT_EQ(a.outTangent, b.outTangent);
        EXPECT_EQ(a.inWeight, b.inWeight);
        EXPECT_EQ(a.outWeight, b.outWeight);
        EXPECT_EQ(a.weightedMode, b.weightedMode);
    }
}

TEST(AnimationCurveJson, ReadsTheShortFormAndMissingMembers) {
    // The key with time 0 comes second in the text but first in the loaded curve, so loading sorts
    // the keys too.
    const auto longForm = AnimationCurve::FromJsonText(R"({"keys":[{"time":1,"value":3},{"value":9,"time":0}]})");
    ASSERT_TRUE(longForm.success) << longForm.error;
    EXPECT_EQ(longForm.curve.Keys()[0].value, 9.0f);
    EXPECT_EQ(longForm.curve.Keys()[1].outTangent, 0.0f);
    EXPECT_EQ(longForm.curve.Keys()[1].weightedMode, WeightedMode::None);

    const auto shortForm = AnimationCurve::FromJsonText("[[0,0,0,0],[1,1,0,0]]");
    ASSERT_TRUE(shortForm.success) << shortForm.error;
    // Flat tangents make this a smoothstep: 0.25 * 0.25 * (3 - 0.5) = 0.15625.
    EXPECT_NEAR(shortForm.curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_TRUE(AnimationCurve::FromJsonText("[[0,0],[1,2,\"inf\"]]").success);
}

TEST(AnimationCurveJson, BadInputNamesTheMemberAndValue) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Infinity is accepted as text for a tangent but refused for a weight, and 1e40 is a valid
    // JSON number that exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"keys":[{"time":0},{"time":"late"}]})", R"(keys[1].time: expected a number, got "late")"},
        {R"({"keys":[{"weightedMode":"sideways"}]})",
         R"(keys[0].weightedMode: expected "none", "in", "out" or "both", got "sideways")"},
        {R"({"keys":[{"value":1e40}]})", "keys[0].value: expected a number within float range, got 1e+40"},
        {R"({"keys":[{"inWeight":"inf"}]})", R"(keys[0].inWeight: expected a number, got "inf")"},
        {R"([[0,0,0,0,0]])",
         "keys[0]: expected [time, value, inTangent, outTangent] (tangents optional), got [0,0,0,0,0]"},
        {R"({"frames":[]})", R"(curve: expected {"keys":[...]} or [[time, value, ...], ...], got {"frames":[]})"},
        {R"({"keys":[}")", "curve: text is not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto result = AnimationCurve::FromJsonText(c.text);
        EXPECT_FALSE(result.success) << c.text;
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
        // A failed load hands back no keys, not even those read before the bad member.
        EXPECT_TRUE(result.curve.Empty());
    }
}

}  // namespace
}  // namespace engine
