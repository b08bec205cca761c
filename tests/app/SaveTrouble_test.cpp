// A save that cannot be kept is never a silent loss: a second game on the same data folder is
// refused, and writes that fail during play are said once and fail the headless run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using engine::testing::TempFolder;

AppOptions Headless(const std::filesystem::path& folder) {
    AppOptions options;
    options.headless = true;
    options.dataDir = folder;
    return options;
}

TEST(SaveTrouble, ASecondGameOnTheSameFolderIsRefused) {
    TempFolder folder;
    {
        GameSession first;
        ASSERT_TRUE(first.Start(Headless(folder.Path())));
        GameSession second;
        engine::LogCapture log;
        EXPECT_FALSE(second.Start(Headless(folder.Path())));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "is in use by another game"), 1);
    }
    GameSession after;
    EXPECT_TRUE(after.Start(Headless(folder.Path()))) << "the first game's lock outlived it";
}

// The bot plays a level on a disk that fills (a file size limit of 32 KiB stands in for it: the
// save opens, its first writes fit, the rest fail). Runs in a child so the limit stays there.
TEST(SaveTrouble, WritesThatFailAreSaidOnceAndFailTheRun) {
    TempFolder folder;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{32768, 32768};
        setrlimit(RLIMIT_FSIZE, &limit);
        AppOptions options = Headless(folder.Path());
        options.autoplay = true;
        options.levels = 1;
        options.seed = 11;
        const int code = RunHeadless(options);
        std::fflush(nullptr);
        _exit(code);
    }
    close(output[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(got));
    close(output[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    auto count = [&](const std::string& fragment) {
        int n = 0;
        for (auto at = said.find(fragment); at != std::string::npos; at = said.find(fragment, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("progress is not saved from now on"), 1) << said;
    EXPECT_EQ(count("writes to the save failed"), 1) << said;
    EXPECT_NE(said.find("level 1: "), std::string::npos) << "the level was played to its end:\n" << said;
    EXPECT_NE(engine::SqliteSettingsStore::Open(folder.Path()), nullptr);
}

// A trace or a recording that cannot be written (a full disk) is an error, not a run that
// exits 0 with nothing written.
TEST(SaveTrouble, ATraceOrRecordingThatCannotBeWrittenFailsTheRun) {
    for (const bool recording : {false, true}) {
        SCOPED_TRACE(recording ? "--record /dev/full" : "--trace /dev/full");
        TempFolder folder;
        AppOptions options = Headless(folder.Path() / "data");
        options.frames = 30;
        (recording ? options.record : options.trace) = "/dev/full";
        engine::LogCapture log;
        EXPECT_NE(RunHeadless(options), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "/dev/full"), 1);
    }
}

// A byte flipped in a stored text (the user id) once stopped every start: the trace and the
// analytics journals wrote it as strict JSON. The stored text stays as it is; only the output has
// U+FFFD for the bad byte, with a warning.
TEST(SaveTrouble, AStoredTextThatIsNotUtf8NeverStopsTheGame) {
    TempFolder folder;
    const std::string flipped = "0123\xff" "567";
    ASSERT_TRUE(engine::SqliteSettingsStore::Open(folder.Path())->SetString("UserID", flipped));
    AppOptions options = Headless(folder.Path());
    options.frames = 120;
    options.trace = (folder.Path() / "trace.jsonl").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHeadless(options), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(engine::testing::ReadFile(options.trace).find("not UTF-8"), std::string::npos);
    EXPECT_EQ(engine::SqliteSettingsStore::Open(folder.Path())->GetString("UserID"), flipped);
}

}  // namespace
}  // namespace app
