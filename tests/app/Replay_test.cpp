// A run recorded while a script or the bot plays it, then replayed by the headless runner from an empty
// data folder: the two traces are the same bytes.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "app/support/ScriptedPlay.h"
#include "support/TempFolder.h"

namespace app::testing {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

AppOptions Replay(const std::filesystem::path& recording) {
    AppOptions options;
    options.headless = true;
    options.replay = recording.string();
    return options;
}

TEST(Replay, GivesTheRecordedRunsTraceByteForByte) {
    engine::testing::TempFolder folder;
    const auto recording = folder.Path() / "run.jsonl";
    std::string recorded;
    {
        ScriptedPlay play({folder.Path() / "save", 7, "2026-05-01"});
        ASSERT_TRUE(play.started());
        play.Frames(120);
        // Off the start screen, a weave across the road, a pause with the finger up, then on again.
        ASSERT_TRUE(play.PressObject("Tap Area"));
        play.DragBy({90, 0}, 40);
        play.DragBy({-180, 5}, 60);
        play.Release();
        play.Frames(20);
        play.Press(play.pointer());
        play.DragBy({60, 0}, 200);
        play.Close();
        ASSERT_TRUE(play.recording().Save(recording));
        recorded = Joined(play.text());
    }
    ASSERT_NE(recorded.find("\"kind\":\"runner\""), std::string::npos) << "the run did start";

    AppOptions options = Replay(recording);
    options.trace = (folder.Path() / "replayed.jsonl").string();
    options.record = (folder.Path() / "again.jsonl").string();
    ASSERT_EQ(RunHeadless(options), 0);
    EXPECT_EQ(engine::testing::ReadFile(folder.Path() / "replayed.jsonl"), recorded);
    EXPECT_EQ(engine::testing::ReadFile(folder.Path() / "again.jsonl"), engine::testing::ReadFile(recording))
        << "a replay records the input it played";
}

TEST(Replay, StartsOnlyFromAnEmptyDataFolder) {
    engine::testing::TempFolder folder;
    const auto recording = folder.Path() / "run.jsonl";
    InputRecording{1, 1.0f / 60, 540, 960, "2026-05-01", 0, {{}, {}}}.Save(recording);
    AppOptions options = Replay(recording);
    options.dataDir = folder.Path();  // holds the recording
    EXPECT_EQ(RunHeadless(options), 1);
    options.dataDir = folder.Path() / "fresh";
    EXPECT_EQ(RunHeadless(options), 0);
}


// The bot's whole level, battle and end screen included: only its pointer is recorded, so the
// replay must meet the same game, frame for frame.
TEST(Replay, GivesTheBotsRecordedLevelTraceByteForByte) {
    engine::testing::TempFolder folder;
    AppOptions bot;
    bot.headless = true;
    bot.autoplay = true;
    bot.seed = 3;
    bot.date = "2026-05-01";
    bot.startLevel = 1;
    bot.trace = (folder.Path() / "played.jsonl").string();
    bot.record = (folder.Path() / "run.jsonl").string();
    ASSERT_EQ(RunHeadless(bot), 0);

    AppOptions options = Replay(folder.Path() / "run.jsonl");
    options.trace = (folder.Path() / "replayed.jsonl").string();
    ASSERT_EQ(RunHeadless(options), 0);
    const std::string played = engine::testing::ReadFile(folder.Path() / "played.jsonl");
    EXPECT_NE(played.find("\"kind\":\"result\""), std::string::npos) << "the level did end";
    EXPECT_EQ(engine::testing::ReadFile(folder.Path() / "replayed.jsonl"), played);
}

}  // namespace
}  // namespace app::testing
