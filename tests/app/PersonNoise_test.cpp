// A person's slips: none at all for the expert, within the stated figures for the others.
#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay/PersonNoise.h"

namespace app::autoplay {
namespace {

// The comparisons are exact: an expert's errors must be zero, not merely small.
TEST(PersonNoise, TheExpertMakesNoSlips) {
    PersonNoise expert(LimitsOf(Skill::Expert), 5);
    EXPECT_TRUE(expert.limits().seesAll);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(expert.AimError(6.0f), 0.0f);
        EXPECT_EQ(expert.TimingError(), 0.0f);
        EXPECT_FALSE(expert.Lapsed(i * 0.05, 0.05f));
        EXPECT_EQ(expert.TapGap(), 0.0f) << "taps follow the cooldown";
        // The same move from -2 to 2 does overshoot for the other skills in the next test.
        expert.StartOvershoot(-2.0f, 2.0f, 6.0f, i * 0.05);
        EXPECT_EQ(expert.Overshoot(i * 0.05), 0.0f);
    }
}

// The seed is fixed, so these statistical checks give the same result on each run.
TEST(PersonNoise, OthersSlipAsTheirFiguresSay) {
    constexpr float kRoad = 6.0f, kDecision = 0.05f, kPlayed = 1200.0f;
    for (Skill skill : {Skill::Casual, Skill::Novice}) {
        SCOPED_TRACE(std::string(SkillName(skill)));
        const PersonLimits limits = LimitsOf(skill);
        PersonNoise person(limits, 5);
        EXPECT_FALSE(limits.seesAll);

        // Root mean square about zero, not about the mean, so a steady bias to one side would
        // raise it as well.
        const auto spread = [](auto draw) {
            double squares = 0;
            for (int i = 0; i < 2000; ++i) squares += std::pow(draw(), 2);
            return std::sqrt(squares / 2000);
        };
        EXPECT_NEAR(spread([&] { return person.AimError(kRoad); }), limits.aimNoise * kRoad, 0.1 * limits.aimNoise * kRoad);
        EXPECT_NEAR(spread([&] { return person.TimingError(); }), limits.timingNoise, 0.1 * limits.timingNoise);

        for (int i = 0; i < 500; ++i) {
            const float gap = person.TapGap();
            // The bounds swap because a gap is the inverse of a rate: 5 to 8 taps a second would
            // mean gaps of 0.125 to 0.2 s.
            ASSERT_GE(gap, 1.0f / limits.tapRateTo - 1e-6f);
            ASSERT_LE(gap, 1.0f / limits.tapRateFrom + 1e-6f);
        }

        int lapsed = 0, decisions = 0;
        // Time must advance step by step, as in play; about 24000 decisions are asked, and each
        // true adds one.
        for (double t = 0; t < kPlayed; t += kDecision, ++decisions) lapsed += person.Lapsed(t, kDecision);
        const double meanLapse = (limits.lapseFrom + limits.lapseTo) / 2;
        // Compares the share of time lapsed: lapses averaging 1 s every 20 s would give 0.05,
        // accepted from 0.03 to 0.07. The margin is wide because separate lapses are far fewer
        // than decisions.
        EXPECT_NEAR(lapsed * kDecision / kPlayed, meanLapse / limits.lapseEvery, 0.4 * meanLapse / limits.lapseEvery)
            << lapsed << " of " << decisions;

        // The distance is a fifth of fastMove times the road's width, well short of a fast move.
        person.StartOvershoot(0.0f, 0.2f * kRoad * limits.fastMove, kRoad, 10.0);
        EXPECT_EQ(person.Overshoot(10.0), 0.0f) << "a slow move ends where it aims";
        person.StartOvershoot(-2.0f, 2.0f, kRoad, 10.0);
        EXPECT_GT(person.Overshoot(10.0), 0.0f) << "a fast move is carried past, in its own direction";
        EXPECT_EQ(person.Overshoot(10.0 + limits.reaction), 0.0f) << "and set right a reaction later";
    }
}

}  // namespace
}  // namespace app::autoplay
