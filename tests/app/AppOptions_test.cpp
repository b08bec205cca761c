/*
 * Checks ParseOptions by its two results: the options it returns, which test false when the
 * arguments are refused, and the error text it writes into the string passed in. The first test
 * covers single values, good and bad; the second covers which options may stand together. Refused
 * command lines sit in tables beside a fragment of the expected message, so the wording around the
 * fragment can change without breaking a row.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace app {
namespace {

TEST(AppOptions, ParsesOrNamesTheBadArgument) {
    std::string error;
    // 2028 is a leap year, so 29 February is accepted here, while the same day in 2026 is refused
    // below. The safe area takes 40 + 25 = 65 of the 400 pixels of height and leaves room.
    auto o = ParseOptions({"--headless", "--frames", "12", "--seed", "7", "--data-dir", "/tmp/x", "--size", "300x400",
                           "--date", "2028-02-29", "--safe-area", "40,25"},
                          error);
    // An ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->seedGiven);
    // An empty argument list has to parse, as its result is dereferenced unchecked.
    EXPECT_FALSE(ParseOptions({}, error)->seedGiven) << "a window without --seed draws from fresh entropy";
    EXPECT_EQ(o->width, 300);
    EXPECT_EQ(o->safeTop, 40);
    EXPECT_EQ(o->safeBottom, 25);
    EXPECT_EQ(o->dataDir->string(), "/tmp/x");
    EXPECT_TRUE(o->skills.empty()) << "the expert plays unless a skill is named";
    // Three seed counts go with three skills; the last row of the table below gives three counts
    // for two skills and is refused.
    const auto report = ParseOptions({"--report", "b.md", "--skill", "novice,casual,expert", "--seeds", "10,40,10"}, error);
    ASSERT_TRUE(report) << error;
    EXPECT_EQ(report->skills, (std::vector<autoplay::Skill>{autoplay::Skill::Novice, autoplay::Skill::Casual,
                                                             autoplay::Skill::Expert}));
    // The repeated 10 would expose a parser that sorted the counts or dropped duplicates.
    EXPECT_EQ(report->reportSeeds, (std::vector<int>{10, 40, 10}));

    struct Case { std::vector<std::string> args; const char* fragment; };
    // Some rows sit right on a limit: a safe area of 200 + 200 uses up exactly the 400 pixels of
    // height, and 0 is refused for both --frame-time and --seeds. In "casual," the trailing comma
    // leaves an empty second name, which is refused like an unknown one.
    for (const Case& c : {Case{{"--frames", "-3"}, "--frames takes a whole number, got '-3'"},
                          Case{{"--frames"}, "--frames needs a value"},
                          Case{{"--size", "10by10"}, "WIDTHxHEIGHT"},
                          Case{{"--date", "2026-02-29"}, "a date"},
                          Case{{"--safe-area", "40"}, "TOP,BOTTOM"},
                          Case{{"--safe-area", "-1,0"}, "TOP,BOTTOM"},
                          Case{{"--size", "300x400", "--safe-area", "200,200"}, "leaves nothing of the 400-pixel height"},
                          Case{{"--frame-time", "0"}, "positive"},
                          Case{{"--wat"}, "unknown option '--wat'"},
                          Case{{"--skill", "pro"}, "--skill takes novice, casual or expert"},
                          Case{{"--skill", "casual,"}, "--skill takes novice, casual or expert"},
                          Case{{"--autoplay", "--skill", "casual,novice"}, "one skill, or a list with --report"},
                          Case{{"--report", "b.md", "--seeds", "0"}, "--seeds takes whole numbers above 0"},
                          Case{{"--report", "b.md", "--skill", "casual,novice", "--seeds", "4,2,1"},
                               "one for each skill"}}) {
        // Neighbouring rows can expect the same fragment, such as TOP,BOTTOM, so a message left
        // from the row before could pass for this one's.
        error.clear();
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.args[0];
        // Fragments with '-3' or '--wat' also require the message to quote what was typed.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// Options that one way of running has no use for are refused, never silently ignored.
TEST(AppOptions, RefusesOptionsThatCannotActTogether) {
    struct Case { std::vector<std::string> args; const char* fragment; };
    // The rows are of two kinds: options that exclude each other, and options that lack the one
    // they depend on, such as --at without --screenshot.
    for (const Case& c : {Case{{"--headless", "--autoplay", "--explore"}, "--explore and --autoplay cannot act together"},
                          Case{{"--headless", "--replay", "r", "--script", "s"}, "cannot act together"},
                          Case{{"--record", "r"}, "--record works only with --headless"},
                          Case{{"--explore"}, "--explore works only with --headless"},
                          Case{{"--headless", "--replay", "r", "--seed", "3"}, "--replay and --seed"},
                          Case{{"--headless", "--autoplay", "--frames", "9"}, "--autoplay and --frames"},
                          Case{{"--report", "r.md", "--trace", "t"}, "--report and --trace"},
                          Case{{"--headless", "--at", "2"}, "--at needs --screenshot"},
                          Case{{"--headless", "--levels", "2"}, "--levels needs --autoplay"},
                          Case{{"--seeds", "2"}, "--seeds needs --report"}}) {
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.args[1];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    std::string error;
    // These lists stay close to the refused ones to mark the border: --autoplay with --frames
    // passes here without --headless but is refused with it, --replay goes with --trace and
    // --record though not with --seed, and --at is accepted once --screenshot is there.
    for (const auto& fine : {std::vector<std::string>{"--headless", "--autoplay", "--screenshot", "a.png", "--at", "3"},
                             {"--headless", "--replay", "r", "--trace", "-", "--record", "again"},
                             {"--headless", "--explore", "--seed", "4", "--frames", "100", "--record", "r"},
                             {"--report", "r.md", "--seeds", "2", "--seed", "5"}, {"--size", "300x400"},
                             {"--autoplay", "--frames", "600", "--levels", "2"}})
        EXPECT_TRUE(ParseOptions(fine, error)) << error;
}

}  // namespace
}  // namespace app
