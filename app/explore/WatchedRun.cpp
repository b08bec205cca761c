/*
 * Runs a headless game session and ties its trace, log and input to the invariants and a
 * recording. Start has to succeed before frames are played, because the other methods reach into
 * the session and the invariants it creates. Frame then brackets one step of the session with the
 * invariants' checks and captures its input, and the number of recorded frames serves as the frame
 * number.
 */
#include "app/explore/WatchedRun.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"

namespace app::explore {

WatchedRun::~WatchedRun() {
    session_.reset();
    // The sink points back at this object, so it must be replaced before the object goes. The flag
    // keeps a Start that failed early from installing a sink that was never saved.
    if (logHooked_) engine::Log::SetSink(logBefore_);
    if (traceFile_ && traceFile_ != stdout) std::fclose(traceFile_);
}

bool WatchedRun::Start(const AppOptions& given, std::string& error) {
    options_ = given;
    options_.headless = true;
    // The day is written back to the options, so the recording carries the date that was played.
    if (options_.date.empty()) options_.date = engine::Clock::TodayUtc().ToString();
    engine::Clock::FixToday(engine::CalendarDate::Parse(options_.date));
    // An empty save, always: the recording of a breach must meet the same game when replayed.
    AppOptions fresh = options_;
    // Set on the copy alone; options_ keeps the caller's own value.
    if (fresh.record.empty()) fresh.record = "-";
    auto folder = RunDataFolder::Prepare(fresh, error);
    if (!folder) return false;
    folder_.emplace(std::move(*folder));
    options_.dataDir = folder_->path();

    if (!options_.trace.empty()) {
        traceFile_ = options_.trace == "-" ? stdout : std::fopen(options_.trace.c_str(), "w");
        if (!traceFile_) {
            error = "the trace '" + options_.trace + "' cannot be written";
            return false;
        }
    }
    // The invariants are created further down, so trace and log lines that arrive earlier are
    // passed on without being checked.
    trace_.Open([this](const std::string& line) {
        if (traceFile_) {
            std::fputs(line.c_str(), traceFile_);
            std::fputc('\n', traceFile_);
        }
        if (invariants_) invariants_->Read(nlohmann::ordered_json::parse(line));
    });
    if (options_.dataDir) trace_.HideFolder(*options_.dataDir, "<data-dir>");
    logBefore_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        if (invariants_) invariants_->Log(level, text);
        logBefore_(level, text);
    });
    logHooked_ = true;
    recording_ = {options_.seed, options_.frameTime, options_.width, options_.height, options_.date, options_.startLevel, {}, {}};
    session_.emplace();
    invariants_.emplace(*session_);
    bool opened = session_->Start(options_, [this](engine::SettingsStore& store) { trace_.TraceStore(store); });
    if (!opened) error = "the game could not be started: " + session_->failure();
    return opened;
}

void WatchedRun::ChooseAdvert(AdvertOutcome outcome) {
    app::ChooseAdvert(scene(), outcome);
    // The choice is filed under the coming frame: after 10 frames it goes to 11, and a second
    // choice before that frame replaces it.
    recording_.adverts[frame() + 1] = outcome;
}

bool WatchedRun::Frame() {
    invariants_->BeginFrame(frame() + 1);
    session_->Frame(options_.frameTime);
    recording_.Capture(scene().input());
    invariants_->AfterFrame(scene().input().pointer().held);
    return !invariants_->breach();
}

std::string WatchedRun::BreachReport(const std::string& recordingFile) const {
    // Needs a breach, so call it after Frame has returned false.
    const Breach& b = *invariants_->breach();
    return "invariant '" + b.invariant + "' broken at frame " + std::to_string(b.frame) + " on screen '" + b.screen +
           "': " + b.message + "\n  its input: " + recordingFile + " (duvevidi --headless --replay " + recordingFile + ")";
}

}  // namespace app::explore
