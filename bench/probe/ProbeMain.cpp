// Whole-process figures of the game that a micro-benchmark cannot give: frame times of the real
// scene with a crowd, start-up to the first frame, the level build and peak memory. Prints one
// JSON object on standard output.
//   duvevidi_probe frames  [--level L] [--crowd N] [--warm S] [--seconds S]
//   duvevidi_probe startup [--level L] [--builds K]
//   duvevidi_probe save --dir DATA_DIR [--level L]   (a save that opens on level L, for the window)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/probe/FrameStats.h"
#include "bench/probe/GameRun.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/IPlayerManager.h"
#include "game/core/contracts/IRunnerManager.h"

namespace probe {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The keys of values are also the list of numeric options Parse accepts, so a new option needs a
// default here. An empty dir means none was given.
struct Args {
    std::string mode;
    std::map<std::string, double> values{{"level", 7}, {"crowd", 0}, {"warm", 1}, {"seconds", 3}, {"builds", 5}};
    std::string dir;
};

// Reads the mode, then options in pairs of name and value. The mode itself is not checked here;
// main does that when it picks the function to run.
bool Parse(int argc, char** argv, Args& args, std::string& error) {
    if (argc < 2) {
        error = "usage: duvevidi_probe frames|startup|save [--level L] [--crowd N] [--warm S] [--seconds S] "
                "[--builds K] [--dir DATA_DIR]";
        return false;
    }
    args.mode = argv[1];
    for (int i = 2; i < argc; i += 2) {
        const std::string key = argv[i];
        // A --dir without a value falls through to the check below, which rejects it because "dir"
        // is no key of values.
        if (key == "--dir" && i + 1 < argc) {
            args.dir = argv[i + 1];
            continue;
        }
        // The prefix test runs first, so substr(2) only sees keys of at least two characters.
        if (key.rfind("--", 0) != 0 || !args.values.count(key.substr(2)) || i + 1 >= argc) {
            error = "unknown option or missing value: " + key;
            return false;
        }
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        // strtod stops at the first character it cannot use, so "3x" leaves end on the x and is
        // refused.
        if (*end != '\0' || value < 0) {
            error = key + ": not a number of 0 or more: " + argv[i + 1];
            return false;
        }
        args.values[key.substr(2)] = value;
    }
    return true;
}

// Errors go to standard error, leaving standard output to the JSON; the 1 returned becomes the
// exit code.
int Fail(const std::string& error) {
    std::fprintf(stderr, "duvevidi_probe: %s\n", error.c_str());
    return 1;
}

int Frames(const Args& args) {
    const int crowd = static_cast<int>(args.values.at("crowd"));
    GameRun run;
    std::string error;
    // Each stage builds on the one before, and the chain stops at the first failure with its
    // reason in error.
    if (!run.Open(static_cast<int>(args.values.at("level")), error) || !run.WaitForStartScreen(error) ||
        !run.StartRunning(error) || !run.AddCrowd(crowd, error))
        return Fail(error);
    // These frames are played but not recorded, so the crowd's arrival stays out of the
    // percentiles.
    for (float t = 0; t < args.values.at("warm"); t += kFrameTime) run.Frame();

    // The cast drops the fraction, and kFrameTime as a float is slightly above 1/60, so 3 seconds
    // give 179 frames. At least one is measured.
    const int frames = std::max(1, static_cast<int>(args.values.at("seconds") / kFrameTime));
    // The step costs are running totals, so the window's share is the difference between this copy
    // and the one taken after the loop.
    const engine::StepCost before = run.scene().GetSubsystem<engine::PhysicsWorld>().stepCost();
    FrameStats stats(frames);
    for (int i = 0; i < frames; ++i) stats.Add(run.Frame());
    const engine::StepCost after = run.scene().GetSubsystem<engine::PhysicsWorld>().stepCost();
    // Kept at 1 or more because perStepMs divides by it, even if no physics step ran in the
    // window.
    const long steps = std::max(1L, after.steps - before.steps);
    // Takes the field to average as a member pointer and turns seconds into milliseconds per
    // physics step, not per frame: 0.36 s over 180 steps is 2 ms.
    const auto perStepMs = [&](double engine::StepCost::*part) { return 1000.0 * (after.*part - before.*part) / static_cast<double>(steps); };
    // The engine's step leaves out the game's own handling of the contacts (joining, coins, saves).
    const double callbacksMs = perStepMs(&engine::StepCost::callbackSeconds);
    const double stepMs = perStepMs(&engine::StepCost::stepSeconds) - callbacksMs;
    const double bulletMs = perStepMs(&engine::StepCost::bulletSeconds);
    // physics_ratio compares the engine's step, callbacks excluded, with Bullet's share: 2.0 ms
    // against 1.6 ms gives 1.25. It prints 0 when no Bullet time was counted.
    std::printf("{\"crowd\": %d, \"crowd_at_end\": %d, \"frames\": %d, \"median_ms\": %.4f, \"p95_ms\": %.4f, \"p99_ms\": %.4f, "
                "\"physics_steps\": %ld, \"physics_step_ms\": %.4f, \"bullet_step_ms\": %.4f, \"callbacks_ms\": %.4f, "
                "\"physics_ratio\": %.3f, \"peak_rss_mb\": %.1f, \"ended\": %s}\n",
                crowd, run.crowdSize(), stats.count(), stats.PercentileMs(0.5), stats.PercentileMs(0.95),
                stats.PercentileMs(0.99), steps, stepMs,
                bulletMs, callbacksMs, bulletMs > 0 ? stepMs / bulletMs : 0.0, PeakRssMb(), run.ended() ? "true" : "false");
    return 0;
}

// Each build as the game's "next level" makes it: unused assets let go first, then StartRunner.
double LevelBuildMs(GameRun& run, int level) {
    Duvevidi::Runner::IRunnerManager& runner = run.runner();
    // Both are fetched before RemoveRunner, while playerManager is still there to read them from;
    // StartRunner needs them again.
    auto storeData = runner.playerManager->storeData;
    const auto* storeConfig = runner.playerManager->storeConfig;
    runner.RemoveRunner();
    run.Frame();  // the old level goes at the end of the frame
    engine::Resources::UnloadUnusedAssets();
    // The clock starts after the removal and unloading, so only StartRunner is timed.
    const Clock::time_point start = Clock::now();
    runner.StartRunner(storeData, storeConfig, Duvevidi::LevelData{0, 0, level});
    const double ms = MsSince(start);
    // Runs the new level for one frame, outside the measured time, before a further build removes
    // it.
    run.Frame();
    return ms;
}

int Startup(const Args& args, Clock::time_point processStart) {
    const int level = static_cast<int>(args.values.at("level"));
    GameRun run;
    std::string error;
    if (!run.Open(level, error)) return Fail(error);
    // Taken as soon as Open has run the first frame, so the wait for the splash is not counted as
    // start-up.
    const double startupMs = MsSince(processStart);
    if (!run.WaitForStartScreen(error)) return Fail(error);
    std::vector<double> builds;
    // At least one build is made even for --builds 0, which keeps the median and back() below
    // valid.
    for (int i = 0; i < std::max(1, static_cast<int>(args.values.at("builds"))); ++i) builds.push_back(LevelBuildMs(run, level));
    // Sorting puts the median at size / 2 and the slowest last: of 5 builds index 2 is the middle
    // one, of 4 it is the upper of the two middle ones.
    std::sort(builds.begin(), builds.end());
    if (!run.runner().playerManager) return Fail("the level did not build again");
    std::printf("{\"startup_ms\": %.2f, \"level_build_ms\": %.3f, \"level_build_max_ms\": %.3f, \"builds\": %zu, "
                "\"peak_rss_mb\": %.1f}\n",
                startupMs, builds[builds.size() / 2], builds.back(), builds.size(), PeakRssMb());
    return 0;
}

int Save(const Args& args) {
    if (args.dir.empty()) return Fail("save: --dir is needed");
    // Passing an error_code keeps create_directories from throwing on a file system error; the
    // command's result rests on whether Open succeeds.
    std::error_code ec;
    std::filesystem::create_directories(args.dir, ec);
    auto store = engine::SqliteSettingsStore::Open(args.dir);
    if (!store) return Fail("save: cannot open the save in " + args.dir);
    ChooseLevel(*store, static_cast<int>(args.values.at("level")));
    return 0;
}

}  // namespace
}  // namespace probe

int main(int argc, char** argv) {
    // Read before anything else in main, so startup_ms includes parsing the arguments but not what
    // the process did before main.
    const auto processStart = probe::Clock::now();
    probe::Args args;
    std::string error;
    if (!probe::Parse(argc, argv, args, error)) return probe::Fail(error);
    if (args.mode == "frames") return probe::Frames(args);
    if (args.mode == "startup") return probe::Startup(args, processStart);
    if (args.mode == "save") return probe::Save(args);
    return probe::Fail("unknown mode '" + args.mode + "' (frames or startup)");
}
