/*
 * Checks that command-line options parse into their fields and that a bad argument is refused with
 * a message saying what was wrong.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace app {
namespace {

TEST(AppOptions, ParsesOrNamesTheBadArgument) {
    std::string error;
    // 2028 is a leap year, so 29 February is accepted here, while the same day in 2026 does not
    // exist and is one of the bad cases below.
    auto o = ParseOptions({"--headless", "--frames", "12", "--seed", "7", "--data-dir", "/tmp/x", "--size", "300x400",
                           "--date", "2028-02-29"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_FALSE(ParseOptions({}, error)->seedGiven) << "a window without --seed draws from fresh entropy";
    EXPECT_EQ(o->width, 300);
    EXPECT_EQ(o->dataDir->string(), "/tmp/x");

    struct Case { std::vector<std::string> args; const char* fragment; };
    for (const Case& c : {Case{{"--frames", "-3"}, "--frames takes a whole number, got '-3'"},
                          Case{{"--frames"}, "--frames needs a value"},
                          Case{{"--size", "10by10"}, "WIDTHxHEIGHT"},
                          Case{{"--date", "2026-02-29"}, "a date"},
                          Case{{"--frame-time", "0"}, "positive"},
                          Case{{"--wat"}, "unknown option '--wat'"}}) {
        // Cleared for each case, so text left by the one before cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace app
