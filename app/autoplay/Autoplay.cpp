/*
 * Plays a whole headless run with the bot and turns it into outcomes, summary lines and an exit
 * code. RunAutoplay prepares the folders and calls PlayWithBot, which loops until the bot is done.
 * When a screenshot is wanted, the run's recording is then loaded and handed to RunScreenshot.
 * `error` beside returned outcomes means that saving failed: the summary is still printed, but the
 * exit code is 1.
 */
#include "app/autoplay/Autoplay.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/RunDataFolder.h"
#include "app/RunRecorder.h"
#include "app/TraceOutput.h"
#include "app/TracedSession.h"
#include "app/desktop/Screenshot.h"
#include "app/report/ScratchFolder.h"
#include "app/autoplay/BotPlayer.h"
#include "engine/platform/Clock.h"

namespace app {
namespace {

// Far more than any level takes: a level that has not ended by then never will.
constexpr float kLevelSecondsLimit = 300.0f;

}  // namespace

std::optional<std::vector<LevelOutcome>> PlayWithBot(const AppOptions& given, std::string& error) {
    AppOptions options = given;
    options.headless = true;
    // The date is settled before the recorder copies the options, so a recording holds the actual
    // day even when none was given.
    if (options.date.empty()) options.date = engine::Clock::TodayUtc().ToString();
    engine::Clock::FixToday(engine::CalendarDate::Parse(options.date));
    // Declared before the session, so that the session is destroyed first and the trace outlives
    // it.
    TraceOutput trace;
    GameSession session;
    if (!StartTracedSession(session, trace, options, error)) return std::nullopt;
    const autoplay::Skill skill = options.skills.empty() ? autoplay::Skill::Expert : options.skills.front();
    autoplay::BotPlayer bot(session.scene(), options.frameTime, options.seed, options.levels, skill);
    RunRecorder record(options);
    // A frame time of 0.02 s allows 15000 frames.
    const int frameLimit = static_cast<int>(kLevelSecondsLimit / options.frameTime);
    int framesThisLevel = 0;
    std::size_t ended = 0;
    while (!bot.Done()) {
        // The order matters: the bot queues the pointer, the frame uses it, and the recorder then
        // keeps the input that frame ran with.
        bot.BeforeFrame(options.frameTime);
        session.Frame(options.frameTime);
        record.Capture(session.scene().input());
        // The count starts again at each end screen, so the limit also covers the wait for the
        // next level to open after the last one.
        if (bot.outcomes().size() != ended) {
            ended = bot.outcomes().size();
            framesThisLevel = 0;
        }
        if (++framesThisLevel > frameLimit) {
            error = "no end screen within " + std::to_string(frameLimit) + " frames (level " +
                    std::to_string(ended + 1) + " of the run)";
            return std::nullopt;
        }
    }
    if (!record.Save()) {
        error = "the recording '" + options.record + "' cannot be written";
        return std::nullopt;
    }
    if (!trace.Finish()) {
        error = "the trace '" + options.trace + "' could not be written whole";
        return std::nullopt;
    }
    error = session.SaveFailureSummary();
    return bot.outcomes();
}

namespace {

int Refuse(const std::string& error) {
    std::fprintf(stderr, "duvevidi: autoplay: %s\n", error.c_str());
    return 1;
}

// The moment of the bot's run drawn: the run is recorded, then replayed from an empty save up to
// that moment (a replay meets the same game frame for frame).
int ShotOfTheRun(const AppOptions& played, const std::filesystem::path& recording, const ScratchFolder& scratch) {
    std::string error;
    auto replay = InputRecording::Load(recording, error);
    if (!replay) return Refuse(error);
    const double lasted = static_cast<double>(replay->frames.size()) * played.frameTime;
    // 600 frames of 0.02 s last 12 s: --at 12 passes and --at 12.5 is refused. The small margin
    // absorbs rounding.
    if (played.screenshotAt > lasted + 1e-6) {
        char why[160];
        std::snprintf(why, sizeof why, "the bot's run ended at %.2f s of game time, before --at %.2f", lasted,
                      static_cast<double>(played.screenshotAt));
        return Refuse(why);
    }
    AppOptions shot = played;
    // The bot's run has already written to its own save, so the replay gets another folder. Trace
    // and record are cleared to keep the replay from writing over that run's files.
    shot.dataDir = scratch.Path() / "replayed";
    shot.trace.clear();
    shot.record.clear();
    return RunScreenshot(shot, *replay);
}

}  // namespace

int RunAutoplay(const AppOptions& given) {
    std::string error;
    AppOptions options = given;
    std::optional<ScratchFolder> scratch;
    if (!options.screenshot.empty()) {
        auto made = ScratchFolder::Make(error);
        if (!made) return Refuse(error);
        scratch.emplace(std::move(*made));
        // The screenshot is made from a recording, so one is kept in the scratch folder when the
        // user asked for none.
        if (options.record.empty()) options.record = (scratch->Path() / "run.jsonl").string();
    }
    // A recorded run starts from an empty save, so its replay meets the same one.
    std::optional<RunDataFolder> dataFolder;
    if (!options.record.empty()) {
        auto prepared = RunDataFolder::Prepare(options, error);
        if (!prepared) return Refuse(error);
        // dataFolder keeps the folder's owner until the function returns, because a temporary
        // folder is removed when the run ends.
        options.dataDir = dataFolder.emplace(std::move(*prepared)).path();
    }
    const auto outcomes = PlayWithBot(options, error);
    if (!outcomes) return Refuse(error);
    // The summary goes beside the trace, never into it.
    std::FILE* out = options.trace == "-" ? stderr : stdout;
    for (const LevelOutcome& o : *outcomes) std::fprintf(out, "%s\n", SummaryLine(o).c_str());
    if (!error.empty()) return Refuse(error);
    return scratch ? ShotOfTheRun(options, options.record, *scratch) : 0;
}

}  // namespace app
