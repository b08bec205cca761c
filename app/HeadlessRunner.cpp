/*
 * Carries out one run without a window and returns its exit code, 0 or 1. Autoplay, exploring and
 * scenarios branch off at once to their own runners. Otherwise a replay's settings are laid over
 * the options, the date is fixed and the data folder prepared, after which a screenshot run
 * branches off as well. What remains is the plain loop: queue the recorded input, run the frame,
 * capture the pointer, and write the outputs at the end.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/InputRecording.h"
#include "app/RunDataFolder.h"
#include "app/RunRecorder.h"
#include "app/TraceOutput.h"
#include "app/TracedSession.h"
#include "app/autoplay/Autoplay.h"
#include "app/explore/ExploreCommand.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace app {
namespace {

constexpr int kDefaultFrames = 600;

// A replay brings its own seed, frame time, size and date.
bool ApplyReplay(AppOptions& options, InputRecording& replay) {
    std::string error;
    auto loaded = InputRecording::Load(options.replay, error);
    if (!loaded) {
        engine::Log::Error("replay: ", error);
        return false;
    }
    replay = std::move(*loaded);
    options.seed = replay.seed;
    options.frameTime = replay.frameTime;
    options.width = replay.width;
    options.height = replay.height;
    options.safeTop = replay.safeTop;
    options.safeBottom = replay.safeBottom;
    options.date = replay.date;
    options.startLevel = replay.startLevel;
    // Replaces --frames, so the run ends with the last recorded frame.
    options.frames = static_cast<int>(replay.frames.size());
    return true;
}

}  // namespace

int RunHeadless(const AppOptions& given) {
    if (given.autoplay) return RunAutoplay(given);
    if (given.explore) return RunExplore(given);
    if (!given.script.empty()) return RunScript(given);
    AppOptions options = given;
    InputRecording replay;
    // Comes before the date default below, so a recorded date wins and today is used only if both
    // are empty.
    if (!options.replay.empty() && !ApplyReplay(options, replay)) return 1;
    if (options.date.empty()) options.date = engine::Clock::TodayUtc().ToString();
    // Fixed before a session exists, so the game's first code already sees this date.
    engine::Clock::FixToday(engine::CalendarDate::Parse(options.date));
    std::string folderError;
    auto dataFolder = RunDataFolder::Prepare(options, folderError);
    if (!dataFolder) {
        engine::Log::Error(folderError);
        return 1;
    }
    options.dataDir = dataFolder->path();
    if (!options.screenshot.empty()) return RunScreenshot(options, replay);

    TraceOutput trace;
    GameSession session;
    std::string startError;  // already logged where it arose
    if (!StartTracedSession(session, trace, options, startError)) return 1;

    RunRecorder record(options);
    engine::InputState& input = session.scene().input();
    // Left out, --frames is -1 and gives 600 frames, 10 s at the default frame time; 0 runs none.
    const int frames = options.frames < 0 ? kDefaultFrames : options.frames;
    for (int frame = 1; frame <= frames; ++frame) {
        // Input must be queued before the frame that is to see it, and Capture must follow the
        // frame to record what it saw. Without --replay the recording is empty and this queues
        // nothing.
        replay.ReplayFrame(frame, session.scene());
        session.Frame(options.frameTime);
        record.Capture(input);
    }
    if (!record.Save()) {
        engine::Log::Error("the recording '", options.record, "' cannot be written");
        return 1;
    }
    if (!trace.Finish()) return 1;

    // The summary goes beside the trace, never into it.
    std::FILE* out = options.trace == "-" ? stderr : stdout;
    std::fprintf(out, "headless run: %d frames of %.4f s, %zu root objects, game time %.2f s\n", frames,
                 static_cast<double>(options.frameTime), session.scene().GetRootGameObjects().size(),
                 session.scene().time().timeExact);
    // Checked last, so the summary is still printed when writes were lost, but the exit code is 1.
    if (const std::string lost = session.SaveFailureSummary(); !lost.empty()) {
        engine::Log::Error(lost);
        return 1;
    }
    return 0;
}

}  // namespace app
