/*
 * Plays a headless game, driven by the explorer or by a scenario, and turns how it went into an
 * exit code. Both commands start a WatchedRun, play it until it fails or has nothing left to do,
 * and print one summary line on success. On failure the run's input is written whether or not
 * --record was given, so that it can be replayed; on success it is written only when --record
 * names a file, and a file that cannot be written then makes the command fail too.
 */
#include "app/explore/ExploreCommand.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/explore/Explorer.h"
#include "app/explore/Scenario.h"
#include "app/explore/WatchedRun.h"

namespace app {
namespace {

constexpr int kExploreFrames = 18000;  // five minutes of game time at 60 frames a second

// Where a run's input goes: --record, else a file named for the run in the working folder.
std::string RecordingFile(const AppOptions& options, const std::string& fallback) {
    return options.record.empty() ? fallback : options.record;
}

// The run's input written for --replay; false (said) when it cannot be.
bool Keep(const explore::WatchedRun& run, const std::string& file, const char* what) {
    if (run.recording().Save(file)) return true;
    std::fprintf(stderr, "duvevidi: %s: the recording '%s' cannot be written\n", what, file.c_str());
    return false;
}

// The summary goes beside the trace, never into it.
std::FILE* SummaryOut(const AppOptions& options) { return options.trace == "-" ? stderr : stdout; }

}  // namespace

int RunExplore(const AppOptions& options) {
    explore::WatchedRun run;
    std::string error;
    if (!run.Start(options, error)) {
        std::fprintf(stderr, "duvevidi: explore: %s\n", error.c_str());
        return 1;
    }
    explore::Explorer explorer(run, options.frameTime, options.seed);
    // A negative count stands for "not given" and takes the default; 0 is kept as it is, so no
    // frame is played and the summary follows at once.
    const int frames = options.frames < 0 ? kExploreFrames : options.frames;
    // Seed 7 without --record gives explore-7.jsonl.
    const std::string file = RecordingFile(options, "explore-" + std::to_string(options.seed) + ".jsonl");
    for (int frame = 1; frame <= frames; ++frame) {
        // The explorer queues its input before the frame that is to use it, so this call must stay
        // ahead of Frame().
        explorer.BeforeFrame();
        if (run.Frame()) continue;
        // Saved before the report, which names the file. The result is not needed here: the
        // command returns 1 either way.
        Keep(run, file, "explore");
        std::fprintf(stderr, "duvevidi: explore: seed %llu: %s\n", static_cast<unsigned long long>(options.seed),
                     run.BreachReport(file).c_str());
        return 1;
    }
    if (!options.record.empty() && !Keep(run, file, "explore")) return 1;
    std::fprintf(SummaryOut(options), "explore: seed %llu: %d frames, %d levels opened, %d ended, every invariant kept\n",
                 static_cast<unsigned long long>(options.seed), frames, explorer.levelsOpened(),
                 run.invariants().levelsEnded());
    return 0;
}

int RunScript(const AppOptions& options) {
    std::string error;
    // Loaded before the game is started, so a script that cannot be read ends the command without
    // a run.
    auto scenario = explore::Scenario::Load(options.script, error);
    if (!scenario) {
        std::fprintf(stderr, "duvevidi: script: %s\n", error.c_str());
        return 1;
    }
    explore::WatchedRun run;
    if (!run.Start(options, error)) {
        std::fprintf(stderr, "duvevidi: script: %s\n", error.c_str());
        return 1;
    }
    const std::string file =
        RecordingFile(options, std::filesystem::path(options.script).filename().string() + ".input.jsonl");
    // Empty when the steps were all done, else the message of what went wrong.
    const auto failed = scenario->Play(run);
    if (!failed) {
        if (!options.record.empty() && !Keep(run, file, "script")) return 1;
        std::fprintf(SummaryOut(options), "script: %s: %zu steps done in %d frames, every invariant kept\n",
                     options.script.c_str(), scenario->steps().size(), run.frame());
        return 0;
    }
    Keep(run, file, "script");
    std::fprintf(stderr, "duvevidi: script: %s\n", failed->c_str());
    // A script can fail with the invariants intact, for instance at a step that could not be done;
    // then there is no breach to report and only the way to replay the input is printed.
    if (run.invariants().breach()) std::fprintf(stderr, "  %s\n", run.BreachReport(file).c_str());
    else std::fprintf(stderr, "  its input: %s (duvevidi --headless --replay %s)\n", file.c_str(), file.c_str());
    return 1;
}

}  // namespace app
