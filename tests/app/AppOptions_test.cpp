#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/InputRecording.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(AppOptions, ParsesOrNamesTheBadArgument) {
    std::string error;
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
        error.clear();
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(InputRecording, RoundTripsAndRejectsBadFiles) {
    engine::testing::TempFolder folder;
    InputRecording r{42, 0.02f, 300, 600, "2027-01-02", 90, {}};
    r.events[3] = {{engine::PointerEvent::Type::Down, {10, 20}}, {engine::PointerEvent::Type::Move, {11.5f, 20}}};
    r.events[9] = {{engine::PointerEvent::Type::Up, {12, 21}}};
    auto file = folder.Path() / "run.jsonl";
    ASSERT_TRUE(r.Save(file));
    std::string error;
    auto back = InputRecording::Load(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 42u);
    EXPECT_EQ(back->date, "2027-01-02");
    EXPECT_EQ(back->frames, 90);
    ASSERT_EQ(back->events.at(3).size(), 2u);
    EXPECT_EQ(back->events.at(3)[1].position.x, 11.5f);
    EXPECT_EQ(back->events.at(9)[0].type, engine::PointerEvent::Type::Up);

    engine::testing::WriteFile(file, "{\"seed\":1}\n");
    EXPECT_FALSE(InputRecording::Load(file, error));
    EXPECT_NE(error.find("run.jsonl:1"), std::string::npos) << error;
}

}  // namespace
}  // namespace app
