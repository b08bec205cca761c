#pragma once
// A headless game whose every frame is checked against the invariants, whoever plays it (the
// explorer or a scenario): its trace goes to the --trace file as usual and to the invariants,
// its log lines to the invariants too, and its input to a recording that --replay plays again.
#include <cstdio>
#include <optional>
#include <string>

#include "app/AdvertChoice.h"
#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/InputRecording.h"
#include "app/RunDataFolder.h"
#include "app/TraceOutput.h"
#include "app/explore/Invariants.h"

namespace app::explore {

class WatchedRun {
public:
    WatchedRun() = default;
    ~WatchedRun();
    WatchedRun(const WatchedRun&) = delete;
    WatchedRun& operator=(const WatchedRun&) = delete;

    // From an empty data folder, so the recording replays; false with `error` filled.
    bool Start(const AppOptions& options, std::string& error);
    // One frame with whatever input was queued; false once an invariant is broken.
    bool Frame();
    void ChooseAdvert(AdvertOutcome outcome);

    engine::Scene& scene() { return session_->scene(); }
    engine::SettingsStore& store() { return session_->store(); }
    const Invariants& invariants() const { return *invariants_; }
    const InputRecording& recording() const { return recording_; }
    int frame() const { return static_cast<int>(recording_.frames.size()); }
    float frameTime() const { return options_.frameTime; }
    // The message naming the breach, frame and screen, and where the input was written.
    std::string BreachReport(const std::string& recordingFile) const;

private:
    AppOptions options_;
    std::optional<RunDataFolder> folder_;
    std::FILE* traceFile_ = nullptr;
    TraceOutput trace_;
    engine::Log::Sink logBefore_;
    bool logHooked_ = false;
    std::optional<Invariants> invariants_;
    std::optional<GameSession> session_;  // closed first: its closing lines still reach the trace
    InputRecording recording_;
};

}  // namespace app::explore
