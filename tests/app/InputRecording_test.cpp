/*
 * Checks that pointer input can be recorded frame by frame, replayed and kept in a file. The
 * replay test captures a live InputState after each BeginFrame, then lets QueueFrame drive a
 * second InputState that must show the same states. The file tests save and load a recording,
 * expect damaged text to be refused with a telling message, and check that RunRecorder keeps
 * frames only when a record path is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/InputRecording.h"
#include "app/RunRecorder.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using Type = engine::PointerEvent::Type;
using Frame = std::vector<engine::PointerEvent>;  // what the platform queued before one frame

void ExpectSameState(const engine::PointerState& a, const engine::PointerState& b, int frame) {
    EXPECT_EQ(a.pressed, b.pressed) << "frame " << frame;
    EXPECT_EQ(a.held, b.held) << "frame " << frame;
    EXPECT_EQ(a.released, b.released) << "frame " << frame;
    EXPECT_EQ(a.position, b.position) << "frame " << frame;
}

// Whatever the platform queued, the replayed frames see the pointer the recorded ones saw.
TEST(InputRecording, ReplayedFramesSeeTheRecordedPointer) {
    // Each run is a list of frames and each frame a list of events, possibly empty. The first run
    // presses in frame 2, moves twice in frame 3, idles in frame 4 and lifts in frame 5; the last
    // one lifts without a press and then presses twice within one frame.
    const std::vector<std::vector<Frame>> runs = {
        {{}, {{Type::Down, {10, 20}}}, {{Type::Move, {30, 20}}, {Type::Move, {31.25f, 22}}}, {}, {{Type::Up, {31, 22}}}},
        {{{Type::Down, {5, 5}}, {Type::Up, {6, 5}}}, {}},                        // a tap inside one frame
        {{{Type::Down, {5, 5}}}, {{Type::Up, {6, 5}}, {Type::Down, {7, 5}}}, {}},  // lifted and put down again
        {{{Type::Move, {40, 40}}}, {{Type::Up, {41, 40}}}, {{Type::Down, {1, 1}}, {Type::Down, {2, 2}}}},
    };
    for (const auto& run : runs) {
        engine::InputState live;
        InputRecording recording;
        for (const Frame& frame : run) {
            for (const auto& e : frame) live.Queue(e);
            live.BeginFrame();
            // Taken after BeginFrame has turned the queue into the pointer's state, so a frame
            // with several events is kept as one state.
            recording.Capture(live);
        }
        engine::InputState replayed;
        for (int frame = 1; frame <= static_cast<int>(run.size()); ++frame) {
            // Frames are numbered from 1 but stored from 0, so frame 1 is checked against
            // frames[0].
            recording.QueueFrame(frame, replayed);
            replayed.BeginFrame();
            ExpectSameState(replayed.pointer(), recording.frames[static_cast<std::size_t>(frame - 1)], frame);
        }
    }
}

TEST(InputRecording, RoundTripsAndNamesTheBadLine) {
    engine::testing::TempFolder folder;
    InputRecording r{42, 0.02f, 300, 600, "2027-01-02", 3, {}};
    r.frames = {{true, true, false, {10, 20.5f}}, {false, true, false, {11.25f, 20}}, {false, false, true, {12, 21}}};
    const auto file = folder.Path() / "run.jsonl";
    ASSERT_TRUE(r.Save(file));
    std::string error;
    auto back = InputRecording::Load(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 42u);
    // Compared exactly, so the file has to carry enough digits for 0.02f to come back as the same
    // float.
    EXPECT_EQ(back->frameTime, 0.02f);
    EXPECT_EQ(back->width, 300);
    EXPECT_EQ(back->height, 600);
    EXPECT_EQ(back->date, "2027-01-02");
    EXPECT_EQ(back->startLevel, 3);
    ASSERT_EQ(back->frames.size(), 3u);
    for (int i = 0; i < 3; ++i) ExpectSameState(back->frames[i], r.frames[i], i + 1);

    const std::string header = R"({"seed":1,"frameTime":0.02,"width":3,"height":4,"date":"2027-01-02","level":0,"frames":1})";
    const std::string idle = R"({"frame":1,"pressed":false,"held":false,"released":false,"position":[0,0]})";
    struct Case { std::string text; const char* fragment; };
    for (const Case& c : {Case{"", "empty"},
                          Case{R"({"seed":1})", "run.jsonl:1"},
                          Case{header + "\n" + R"({"frame":2,"pressed":false,"held":false,"released":false,"position":[0,0]})",
                               "run.jsonl:2: frame 2 where frame 1 was due"},
                          Case{header + "\n" + R"({"frame":1,"pressed":true,"held":false,"released":false,"position":[0,0]})",
                               "run.jsonl:2: pressed but not held"},
                          Case{header + "\n" + idle + "\n" + R"({"frame":2,"pressed":false,"held":false,"released":false,"position":[0,0]})",
                               "promises 1 frames, 2 follow"},
                          Case{header + "\n{\"frame\":1,", "run.jsonl:2"}}) {
        engine::testing::WriteFile(file, c.text);
        error.clear();
        EXPECT_FALSE(InputRecording::Load(file, error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// A run that is not recorded keeps no frame, however long it plays; a recorded one keeps each
// frame and writes them out with the run's settings.
TEST(RunRecorder, KeepsFramesOnlyForARecordedRun) {
    engine::testing::TempFolder folder;
    const auto file = folder.Path() / "run.jsonl";
    constexpr int kFrames = 5000;
    // The unrecorded run goes first because both runs share one path: the file must still be
    // absent after it, and the recorded run then leaves the file loaded below.
    for (const bool recorded : {false, true}) {
        AppOptions options;
        options.seed = 9;
        options.date = "2027-01-02";
        if (recorded) options.record = file.string();
        RunRecorder recorder(options);
        engine::InputState input;
        for (int frame = 1; frame <= kFrames; ++frame) {
            // Odd frames press and even ones lift, with x equal to the frame number, so the last
            // frame loaded back can be known by x = 5000.
            input.Queue({frame % 2 ? Type::Down : Type::Up, {static_cast<float>(frame), 1}});
            input.BeginFrame();
            recorder.Capture(input);
        }
        EXPECT_EQ(recorder.FramesKept(), static_cast<std::size_t>(recorded ? kFrames : 0)) << "recorded " << recorded;
        // Save reports success for the unrecorded run too, though it writes no file.
        EXPECT_TRUE(recorder.Save());
        EXPECT_EQ(std::filesystem::exists(file), recorded);
    }
    std::string error;
    const auto back = InputRecording::Load(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 9u);
    EXPECT_EQ(back->date, "2027-01-02");
    ASSERT_EQ(back->frames.size(), static_cast<std::size_t>(kFrames));
    EXPECT_EQ(back->frames.back().position, (engine::Vec2{static_cast<float>(kFrames), 1}));
}

}  // namespace
}  // namespace app
